// Virtual keys of Qt key events, read by the key's place on the keyboard.
#include "platform/virtualkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// The main block of a PC keyboard by X11 keycode (evdev numbering, keycode = scan code
// + 8), as the keys are labelled on a US keyboard.
constexpr int FirstMainKeycode = 10;
constexpr int mainBlock[] = {
    // 10 .. 23: the digit row
    Vk::Digit(1), Vk::Digit(2), Vk::Digit(3), Vk::Digit(4), Vk::Digit(5), Vk::Digit(6), Vk::Digit(7), Vk::Digit(8),
    Vk::Digit(9), Vk::Digit(0), Vk::OemMinus, Vk::OemPlus, Vk::Back, Vk::Tab,
    // 24 .. 37: QWERTYUIOP [ ] Return, left Control
    Vk::Letter('Q'), Vk::Letter('W'), Vk::Letter('E'), Vk::Letter('R'), Vk::Letter('T'), Vk::Letter('Y'),
    Vk::Letter('U'), Vk::Letter('I'), Vk::Letter('O'), Vk::Letter('P'), Vk::Oem4, Vk::Oem6, Vk::Return, Vk::Control,
    // 38 .. 51: ASDFGHJKL ; ' ` left Shift \.
    Vk::Letter('A'), Vk::Letter('S'), Vk::Letter('D'), Vk::Letter('F'), Vk::Letter('G'), Vk::Letter('H'),
    Vk::Letter('J'), Vk::Letter('K'), Vk::Letter('L'), Vk::Oem1, Vk::Oem7, Vk::Oem3, Vk::Shift, Vk::Oem5,
    // 52 .. 61: ZXCVBNM , . /
    Vk::Letter('Z'), Vk::Letter('X'), Vk::Letter('C'), Vk::Letter('V'), Vk::Letter('B'), Vk::Letter('N'),
    Vk::Letter('M'), Vk::OemComma, Vk::OemPeriod, Vk::Oem2,
};

int mainBlockKey(quint32 keycode)
{
    const quint32 index = keycode - FirstMainKeycode;
    if (keycode < FirstMainKeycode || index >= std::size(mainBlock))
        return 0;
    return mainBlock[index];
}

// Keys named by Qt independently of the layout, and Qt keys in both directions.
struct KeyPair {
    int qt;
    int vk;
};
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, Vk::Back},  {Qt::Key_Tab, Vk::Tab},         {Qt::Key_Backtab, Vk::Tab},
    {Qt::Key_Clear, Vk::Clear},     {Qt::Key_Return, Vk::Return},   {Qt::Key_Enter, Vk::Return},
    {Qt::Key_Shift, Vk::Shift},     {Qt::Key_Control, Vk::Control}, {Qt::Key_Alt, Vk::Menu},
    {Qt::Key_Escape, Vk::Escape},   {Qt::Key_Space, Vk::Space},     {Qt::Key_PageUp, Vk::Prior},
    {Qt::Key_PageDown, Vk::Next},   {Qt::Key_End, Vk::End},         {Qt::Key_Home, Vk::Home},
    {Qt::Key_Left, Vk::Left},       {Qt::Key_Up, Vk::Up},           {Qt::Key_Right, Vk::Right},
    {Qt::Key_Down, Vk::Down},       {Qt::Key_Insert, Vk::Insert},   {Qt::Key_Delete, Vk::Delete},
};

// Symbols of the main block on a US keyboard, unshifted and shifted, for key events that
// carry no scan code.
constexpr KeyPair usSymbols[] = {
    {Qt::Key_Semicolon, Vk::Oem1},      {Qt::Key_Colon, Vk::Oem1},        {Qt::Key_Equal, Vk::OemPlus},
    {Qt::Key_Plus, Vk::OemPlus},        {Qt::Key_Comma, Vk::OemComma},    {Qt::Key_Less, Vk::OemComma},
    {Qt::Key_Minus, Vk::OemMinus},      {Qt::Key_Underscore, Vk::OemMinus}, {Qt::Key_Period, Vk::OemPeriod},
    {Qt::Key_Greater, Vk::OemPeriod},   {Qt::Key_Slash, Vk::Oem2},        {Qt::Key_Question, Vk::Oem2},
    {Qt::Key_QuoteLeft, Vk::Oem3},      {Qt::Key_AsciiTilde, Vk::Oem3},   {Qt::Key_BracketLeft, Vk::Oem4},
    {Qt::Key_BraceLeft, Vk::Oem4},      {Qt::Key_Backslash, Vk::Oem5},    {Qt::Key_Bar, Vk::Oem5},
    {Qt::Key_BracketRight, Vk::Oem6},   {Qt::Key_BraceRight, Vk::Oem6},   {Qt::Key_Apostrophe, Vk::Oem7},
    {Qt::Key_QuoteDbl, Vk::Oem7},       {Qt::Key_Exclam, Vk::Digit(1)},   {Qt::Key_At, Vk::Digit(2)},
    {Qt::Key_NumberSign, Vk::Digit(3)}, {Qt::Key_Dollar, Vk::Digit(4)},   {Qt::Key_Percent, Vk::Digit(5)},
    {Qt::Key_AsciiCircum, Vk::Digit(6)}, {Qt::Key_Ampersand, Vk::Digit(7)}, {Qt::Key_Asterisk, Vk::Digit(8)},
    {Qt::Key_ParenLeft, Vk::Digit(9)},  {Qt::Key_ParenRight, Vk::Digit(0)},
};

// The keypad's own keys; its digits come only with Num Lock on.
constexpr KeyPair keypadKeys[] = {
    {Qt::Key_Asterisk, Vk::Multiply}, {Qt::Key_Plus, Vk::Add},     {Qt::Key_Minus, Vk::Subtract},
    {Qt::Key_Period, Vk::Decimal},    {Qt::Key_Comma, Vk::Decimal}, {Qt::Key_Slash, Vk::Divide},
};

template <std::size_t N>
int find(const KeyPair (&table)[N], int qtKey)
{
    for (const KeyPair& p : table)
        if (p.qt == qtKey)
            return p.vk;
    return 0;
}

bool nativeScanCodesAreX11Keycodes()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return Vk::Numpad(qtKey - Qt::Key_0);
        if (const int vk = find(keypadKeys, qtKey))
            return vk;
        return find(namedKeys, qtKey);
    }
    if (const int vk = find(namedKeys, qtKey))
        return vk;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return Vk::F1 + (qtKey - Qt::Key_F1);
    // A letter of the layout's Latin alphabet is that letter wherever the layout puts it.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return Vk::A + (qtKey - Qt::Key_A);
    if (const int vk = mainBlockKey(nativeScanCode))
        return vk;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return Vk::Key0 + (qtKey - Qt::Key_0);
    return find(usSymbols, qtKey);
}

int VirtualKeyOf(const QKeyEvent& event)
{
    const quint32 scanCode = nativeScanCodesAreX11Keycodes() ? event.nativeScanCode() : 0;
    return VirtualKeyOf(event.key(), event.modifiers(), scanCode);
}

int QtKeyOfVirtualKey(int vk)
{
    for (const KeyPair& p : namedKeys)
        if (p.vk == vk)
            return p.qt;
    if (vk >= Vk::Key0 && vk <= Vk::Digit(9))
        return Qt::Key_0 + (vk - Vk::Key0);
    if (vk >= Vk::A && vk <= Vk::Letter('Z'))
        return Qt::Key_A + (vk - Vk::A);
    if (vk >= Vk::F1 && vk <= Vk::F(24))
        return Qt::Key_F1 + (vk - Vk::F1);
    return Qt::Key_unknown;
}

int WheelTurnOf(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    if ((event.modifiers() & Qt::AltModifier) && delta.y() == 0)
        return delta.x();
    return delta.y();
}
