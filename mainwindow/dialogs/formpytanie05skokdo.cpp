/*
 * Asks for a position to jump to, with the fields and their conversion supplied by the base class.
 * The button fills the seconds field from a replaceable position function, which is looked up at
 * each click.
 */
#include "mainwindow/dialogs/formpytanie05skokdo.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// The rate is read when a conversion needs it, and is 0 without a record. The "this->" is needed
// because the parameter hides the method of the same name.
TFormPytanie05SkokDo::TFormPytanie05SkokDo(QWidget* parent, TAppInfo* appInfo)
    : PositionDialog("FormPytanie05SkokDo", FormCode::Pytanie05SkokDo, HelpTopic, QStringLiteral("Skocz do"),
                     QStringLiteral("0"), [this] { return this->appInfo() ? this->appInfo()->Fps : 0.0; }, parent,
                     appInfo)
{
    SpeedButton1 = new QPushButton(QStringLiteral("&Aktualny"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Wpisuje aktualny czas filmu"));
    SpeedButton1->setAutoDefault(false);
    auto* body = new QHBoxLayout;
    body->addLayout(Fields());
    body->addWidget(SpeedButton1, 0, Qt::AlignTop);
    SetBody(body);

    // The player window is looked up at the click, not now; 0 stands in while it or its control is
    // missing.
    m_position = [] {
        return FormMP && FormMP->MediaPlayerNew1 ? FormMP->MediaPlayerNew1->CurrentPosition() : 0.0;
    };
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormPytanie05SkokDo::SpeedButton1Click);
}

void TFormPytanie05SkokDo::SetPositionSource(std::function<double()> position)
{
    m_position = std::move(position);
}

void TFormPytanie05SkokDo::SpeedButton1Click()
{
    EditGotoSec->setText(WriteGeneral(m_position()));
}
