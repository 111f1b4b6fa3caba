/*
 * Asks for a time with the base class's fields alone, converting at a rate the opener supplies for
 * each showing.
 */
#include "mainwindow/dialogs/formpytanie08przejdzdonapisu.h"

#include "language/applylanguage.h"

TFormPytanie08PrzejdzDoNapisu::TFormPytanie08PrzejdzDoNapisu(QWidget* parent, TAppInfo* appInfo)
    : PositionDialog("FormPytanie08PrzejdzDoNapisu", FormCode::Pytanie08PrzejdzDoNapisu, HelpTopic,
                     QStringLiteral("Przejdź do napisu"), QStringLiteral("0.0"), [this] { return m_rate; }, parent,
                     appInfo)
{
    SetBody(Fields());
}

int TFormPytanie08PrzejdzDoNapisu::ShowModalWithFps(double rate)
{
    // Must precede ShowModal, which returns after the dialog has closed.
    m_rate = rate;
    return ShowModal();
}
