/*
 * Sets up the shared finder dialog to ask for a maximum display time and adds one box that makes
 * this time depend on text length.
 */
#include "mainwindow/dialogs/formpytanie10znajdzszybkinapis.h"

#include "language/applylanguage.h"

#include <QCheckBox>
#include <QGridLayout>

TFormPytanie10ZnajdzSzybkiNapis::TFormPytanie10ZnajdzSzybkiNapis(QWidget* parent, TAppInfo* appInfo)
    : FinderTimeDialog("FormPytanie10ZnajdzSzybkiNapis", FormCode::Pytanie10ZnajdzSzybkiNapis, HelpTopic,
                       QStringLiteral("Znajdź krótko wyświetlany napis"), QStringLiteral("Nie dłużej niż "), parent,
                       appInfo)
{
    CheckBoxNa30 = new QCheckBox(QStringLiteral("&Zależnie od długości linii"), GroupBox1);
    CheckBoxNa30->setObjectName(QStringLiteral("CheckBoxNa30"));
    CheckBoxNa30->setToolTip(QStringLiteral("Czas szukanego napisu uzależniony od długości napisu (wpisany czas "
                                            "rozdziela się na 30 znaków)"));
    CheckBoxNa30->setChecked(true);
    // The box joins the base class's own grid, in row 2 across two columns. Its tick is set just
    // once, above, so a user's change lasts as long as the dialog object.
    GroupLayout()->addWidget(CheckBoxNa30, 2, 0, 1, 2);
}
