/*
 * Asks for the largest number of rows per subtitle. The opener calls Fill first and RowLimit after
 * OK, with StoreDefaults as a separate step that keeps the number in the settings.
 */
#include "mainwindow/dialogs/formpytanie17wiersze.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TFormPytanie17Wiersze::TFormPytanie17Wiersze(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie17Wiersze", FormCode::Pytanie17Wiersze, HelpTopic,
                      QStringLiteral("Ogranicz ilość wierszy w linii"), parent, appInfo)
{
    GroupBox1 = new QGroupBox(QStringLiteral("&Maksymalna ilość wierszy w linii:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    EditSublinesCount = MakeEdit(GroupBox1, "EditSublinesCount", QStringLiteral("3"), 2);
    auto* group = new QVBoxLayout(GroupBox1);
    group->addWidget(EditSublinesCount);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBox1);
    body->addWidget(MakeZoneGroup());
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);
}

void TFormPytanie17Wiersze::Fill(const TAppInfo& info)
{
    EditSublinesCount->setText(QString::number(info.SublinesLimitCount));
}

int TFormPytanie17Wiersze::RowLimit() const
{
    // CheckValues refuses unreadable text, so the fallback of 3 matters when the field is read
    // without that check.
    return ReadWhole(EditSublinesCount->text(), 3);
}

// The save-as-default box is not tested here; that is left to the caller.
void TFormPytanie17Wiersze::StoreDefaults(TAppInfo& info) const
{
    info.SublinesLimitCount = RowLimit();
}

void TFormPytanie17Wiersze::FormShow()
{
    EditSublinesCount->setFocus();
}

bool TFormPytanie17Wiersze::CheckValues()
{
    // Read with a fallback of 0 rather than through RowLimit, whose 3 would let unreadable text
    // pass as a valid count.
    if (ReadWhole(EditSublinesCount->text(), 0) <= 0)
        return Refuse(LangId::IncorrectVal, EditSublinesCount);
    return true;
}
