/*
 * Offers five line formats as radio buttons, where a button's place in the array, counted from
 * FormatTimeHH, is its format code. Format and SetFormat convert between place and code, so both
 * depend on the order of the rows.
 */
#include "mainwindow/dialogs/formatgroup.h"

#include "engine/subtitleline.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

FormatGroup::FormatGroup(QWidget* parent, int checked)
{
    struct Row {
        const char* button;
        const char* label;
        const char* caption;
        const char* kind;
    };
    // Row order is the code order: moving a row would change the code its button stands for.
    static const Row rows[5] = {
        {"RadioButton1", "Label1", "00:00:00", "(czasowy)"},
        {"RadioButton2", "Label2", "0:00:00", "(czasowy)"},
        {"RadioButton3", "Label3", "{000}{000}", "(klatkowy, mDVD)"},
        {"RadioButton4", "Label4", "[000][000]", "(czasowy, MPL2)"},
        {"RadioButton5", "Label5", "SSA...", "(Sub Station Alpha)"},
    };
    GroupBoxTime = new QGroupBox(QStringLiteral("Format docelowy "), parent);
    GroupBoxTime->setObjectName(QStringLiteral("GroupBoxTime"));
    auto* grid = new QGridLayout(GroupBoxTime);
    for (int i = 0; i < 5; ++i) {
        RadioButtons[i] = new QRadioButton(QString::fromUtf8(rows[i].caption), GroupBoxTime);
        RadioButtons[i]->setObjectName(QLatin1String(rows[i].button));
        Labels[i] = MakePlainLabel(GroupBoxTime, rows[i].label, QString::fromUtf8(rows[i].kind));
        grid->addWidget(RadioButtons[i], i, 0);
        grid->addWidget(Labels[i], i, 1);
    }
    SetFormat(checked);
}

int FormatGroup::Format() const
{
    for (int i = 0; i < 5; ++i)
        if (RadioButtons[i]->isChecked())
            return FormatTimeHH + i;
    // Reached only when no button is checked.
    return FormatMicroDvd;
}

void FormatGroup::SetFormat(int format)
{
    // Code 5 gives index 4. Codes 0 and 6 are out of range and give the MicroDVD button, 3 - 1 =
    // 2, so the index stays within the array.
    const int index = format >= FormatTimeHH && format <= FormatSsa ? format - FormatTimeHH : FormatMicroDvd - 1;
    RadioButtons[index]->setChecked(true);
}
