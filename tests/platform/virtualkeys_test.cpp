// Keys are read by their place on the keyboard, whatever the layout types there.
#include "platform/virtualkeys.h"

#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The rows pin which input wins. Keycode 59 gives OemComma both for the "<" of a US layout and the
// ";" of a German one, so the place beats the symbol. Keycode 24 shows the exception: a Cyrillic
// letter there reads as Q, but a plain Latin A stays A.
TEST(VirtualKeys, KeysAreReadByTheirPlaceOnTheKeyboard)
{
    constexpr auto none = Qt::NoModifier;
    // The keypad flag alone does not make a digit: keycode 80 reads as Numpad(8) when Qt sends
    // Key_8, but as Up when it sends Key_Up.
    constexpr auto keypad = Qt::KeypadModifier;
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        // With 0 there is no place to go by, so Key_Less must still lead to OemComma and
        // Key_Question to Oem2.
        quint32 keycode; // the X11 keycode, 0 when the event carries none
        int expected;
        const char* what;
    } cases[] = {
        {Qt::Key_Less, Qt::ShiftModifier, 59, Vk::OemComma, "Shift+comma key on a US layout"},
        {Qt::Key_Semicolon, Qt::ShiftModifier, 59, Vk::OemComma, "Shift+comma key on a German layout"},
        {Qt::Key_NumberSign, Qt::ControlModifier | Qt::ShiftModifier, 12, Vk::Digit(3), "Ctrl+Shift+3, US"},
        {Qt::Key_section, Qt::ControlModifier | Qt::ShiftModifier, 12, Vk::Digit(3), "Ctrl+Shift+3, German"},
        {Qt::Key_Bar, Qt::ShiftModifier, 51, Vk::Oem5, "the backslash key with Shift"},
        {Qt::Key_Odiaeresis, none, 47, Vk::Oem1, "the semicolon key of a German layout"},
        {0x0439, none, 24, Vk::Letter('Q'), "a Cyrillic letter on the Q key"},
        {Qt::Key_A, none, 24, Vk::Letter('A'), "an AZERTY A keeps its letter"},
        {Qt::Key_Less, Qt::ShiftModifier, 0, Vk::OemComma, "no keycode: the US symbol decides"},
        {Qt::Key_Question, Qt::ShiftModifier, 0, Vk::Oem2, "no keycode: slash with Shift"},
        {Qt::Key_8, keypad, 80, Vk::Numpad(8), "keypad 8 with Num Lock on"},
        {Qt::Key_Up, keypad, 80, Vk::Up, "keypad 8 with Num Lock off"},
        {Qt::Key_Plus, keypad, 86, Vk::Add, "keypad +"},
        {Qt::Key_Minus, keypad, 82, Vk::Subtract, "keypad -"},
        {Qt::Key_Comma, keypad, 91, Vk::Decimal, "keypad decimal point of a comma layout"},
        {Qt::Key_Asterisk, keypad, 63, Vk::Multiply, "keypad *"},
        {Qt::Key_Plus, Qt::ShiftModifier, 21, Vk::OemPlus, "the main block's plus"},
        {Qt::Key_F8, none, 74, Vk::F(8), "F8"},
        {Qt::Key_Backtab, Qt::ShiftModifier, 23, Vk::Tab, "Shift+Tab"},
        {Qt::Key_Enter, keypad, 104, Vk::Return, "keypad Enter"},
        {Qt::Key_PageUp, Qt::AltModifier, 112, Vk::Prior, "PageUp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey, c.modifiers, c.keycode), c.expected) << c.what;
}

// The way back covers fewer keys than the way in. Oem5 is read from Key_Bar in the test above, yet
// it returns as Key_unknown, so a caller has to expect that answer.
TEST(VirtualKeys, ReplacedKeysGoBackToQtKeys)
{
    EXPECT_EQ(QtKeyOfVirtualKey(Vk::Left), Qt::Key_Left);
    EXPECT_EQ(QtKeyOfVirtualKey(Vk::Down), Qt::Key_Down);
    EXPECT_EQ(QtKeyOfVirtualKey(Vk::Letter('K')), Qt::Key_K);
    EXPECT_EQ(QtKeyOfVirtualKey(Vk::Oem5), Qt::Key_unknown);
}

TEST(VirtualKeys, AWheelTurnedWithAltCountsAsTheVerticalTurn)
{
    const struct {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        // The turn keeps its sign and size. With Alt the horizontal part is taken, so (-120, 0)
        // gives -120; without Alt the same axis gives 0.
        int turn;
    } cases[] = {
        {{0, 120}, Qt::NoModifier, 120},
        {{0, -120}, Qt::ControlModifier, -120},
        {{-120, 0}, Qt::AltModifier, -120}, // Qt reports Alt+wheel as a horizontal turn
        {{120, 0}, Qt::NoModifier, 0},      // a real sideways turn is no turn
        {{0, 0}, Qt::AltModifier, 0},
    };
    for (const auto& c : cases) {
        // The pixel distance is left null, so the expected turn can come only from the angle.
        const QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), c.angle, Qt::NoButton, c.modifiers,
                                Qt::NoScrollPhase, false);
        EXPECT_EQ(WheelTurnOf(event), c.turn) << c.angle.x() << "," << c.angle.y();
    }
}

} // namespace
