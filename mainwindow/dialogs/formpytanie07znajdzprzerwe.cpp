/*
 * Sets up the shared finder dialog to ask for a minimum gap, supplying its texts and help topic
 * and adding no behaviour.
 */
#include "mainwindow/dialogs/formpytanie07znajdzprzerwe.h"

#include "language/applylanguage.h"

TFormPytanie07ZnajdzPrzerwe::TFormPytanie07ZnajdzPrzerwe(QWidget* parent, TAppInfo* appInfo)
    : FinderTimeDialog("FormPytanie07ZnajdzPrzerwe", FormCode::Pytanie07ZnajdzPrzerwe, HelpTopic,
                       QStringLiteral("Znajdź przerwę w wyświetlaniu napisów"), QStringLiteral("Co najmniej "), parent,
                       appInfo)
{
}
