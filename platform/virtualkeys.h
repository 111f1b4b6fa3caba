#pragma once
// Keys as the program's shortcut tables name them: one number per physical key, the
// numbers of the classic PC virtual-key table. A key is matched by where it sits on the
// keyboard, not by the symbol it types: on X11 the key event's native scan code is the
// server's keycode, and the keys of the main block (digits, letters, punctuation) are read
// from it as on a US keyboard, so Shift+"," is the comma key with Shift whatever symbol
// the layout puts there. Letters keep the layout's Latin letter when it reports one. The
// numeric keypad reports its digits only with Num Lock on; with Num Lock off its keys are
// the arrows, Home, End and so on, as the layout says.

#include <Qt>

class QWheelEvent;

class QKeyEvent;

namespace Vk {
enum : int {
    Back = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Menu = 0x12, // Alt
    Escape = 0x1B,
    Space = 0x20,
    Prior = 0x21, // PageUp
    Next = 0x22,  // PageDown
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    Key0 = 0x30, // '0' .. '9' are 0x30 .. 0x39
    A = 0x41,    // 'A' .. 'Z' are 0x41 .. 0x5A
    Numpad0 = 0x60, // keypad 0 .. 9 are 0x60 .. 0x69
    Multiply = 0x6A,
    Add = 0x6B,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70, // F1 .. F24 are 0x70 .. 0x87
    Oem1 = 0xBA,      // ";:"
    OemPlus = 0xBB,   // "=+"
    OemComma = 0xBC,  // ",<"
    OemMinus = 0xBD,  // "-_"
    OemPeriod = 0xBE, // ".>"
    Oem2 = 0xBF,      // "/?"
    Oem3 = 0xC0,      // "`~"
    Oem4 = 0xDB,      // "[{"
    Oem5 = 0xDC,      // "\|"
    Oem6 = 0xDD,      // "]}"
    Oem7 = 0xDE,      // "'\""
};
constexpr int Letter(char c) { return A + (c - 'A'); }
constexpr int Digit(int d) { return Key0 + d; }
constexpr int Numpad(int d) { return Numpad0 + d; }
constexpr int F(int n) { return F1 + n - 1; }
} // namespace Vk

// The virtual key of a key: the Qt key and modifiers the event reports and its native
// scan code (the X11 keycode; 0 when unknown, as for keys made by the program). 0 for a
// key the table does not know.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
int VirtualKeyOf(const QKeyEvent& event);

// The Qt key of a virtual key, for keys the program passes on in place of another
// (navigation keys, letters and digits); Qt::Key_unknown for others.
int QtKeyOfVirtualKey(int vk);

// The turn of a mouse wheel as the window's wheel handler reads it: the vertical delta,
// also while Alt is held (Qt reports a wheel turned with Alt as a horizontal one).
int WheelTurnOf(const QWheelEvent& event);
