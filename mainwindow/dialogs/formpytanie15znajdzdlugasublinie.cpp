/*
 * Asks for the row length that the long-row search has to exceed. The typed text is the only
 * state: Length parses it anew on each call, and CheckValues uses the same parse, so the number
 * that was accepted is the number the caller gets.
 */
#include "mainwindow/dialogs/formpytanie15znajdzdlugasublinie.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFormPytanie15ZnajdzDlugaSublinie::TFormPytanie15ZnajdzDlugaSublinie(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie15ZnajdzDlugaSublinie", FormCode::Pytanie15ZnajdzDlugaSublinie, HelpTopic,
                      QStringLiteral("Znajdź wiersz"), parent, appInfo)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Dłuższy niż"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The initial "0" is not an acceptable length, so OK is refused until something else is typed.
    EditSublineLength = MakeEdit(GroupBox1, "EditSublineLength", QStringLiteral("0"), 10);
    EditSublineLength->setToolTip(QStringLiteral("Min. wielkość przerwy między napisami"));
    auto* row = new QHBoxLayout(GroupBox1);
    row->addWidget(MakePlainLabel(GroupBox1, "Label1", QStringLiteral("&Znaków:"), EditSublineLength));
    row->addWidget(EditSublineLength);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBox1);
    SetBody(body);
}

int TFormPytanie15ZnajdzDlugaSublinie::Length() const
{
    // ReadLeadingWhole stops at the ".", which is what a typed "," becomes.
    return ReadLeadingWhole(EditSublineLength->text());
}

void TFormPytanie15ZnajdzDlugaSublinie::FormShow()
{
    // Selecting the whole text lets the first key typed replace the old number.
    EditSublineLength->setFocus();
    EditSublineLength->selectAll();
}

// Zero and negative lengths are refused. A text such as "12.5" passes, since Length reads it as
// 12.
bool TFormPytanie15ZnajdzDlugaSublinie::CheckValues()
{
    if (Length() > 0)
        return true;
    return Refuse(LangId::IncorrectVal, EditSublineLength);
}
