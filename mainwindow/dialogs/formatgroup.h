#pragma once
// The group of the five line formats that the conversion dialog and the default-format
// dialog share: a radio button with the format's pattern and a label with its kind.

#include <array>

class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

struct FormatGroup {
    QGroupBox* GroupBoxTime = nullptr;
    std::array<QRadioButton*, 5> RadioButtons{}; // RadioButton1 .. RadioButton5
    std::array<QLabel*, 5> Labels{};             // Label1 .. Label5

    // Builds "GroupBoxTime" with its caption; `checked` (1 to 5) starts selected.
    FormatGroup(QWidget* parent, int checked);

    // The format code of the selected button: 1 time line "00:00:00", 2 time line
    // "0:00:00", 3 MicroDVD, 4 MPL2, 5 SubStation Alpha.
    int Format() const;
    // Selects the button of a format code; every other value selects MicroDVD.
    void SetFormat(int format);
};
