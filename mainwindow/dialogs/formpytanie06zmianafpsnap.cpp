/*
 * Asks for the two frame rates of a subtitle conversion and lets the movie's rate be taken over as
 * the target. The opener calls FillRates before showing, the user may type over either rate or
 * click the link label, and CheckValues admits the pair on OK. SourceRate and TargetRate parse the
 * box texts anew at each call, so the check and the opener read the same entries.
 */
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFormPytanie06ZmianaFPSNap::TFormPytanie06ZmianaFPSNap(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie06ZmianaFPSNap", FormCode::Pytanie06ZmianaFPSNap, HelpTopic,
                      QStringLiteral("Zmień współczynnik FPS napisów"), parent, appInfo)
{
    ComboBoxFpsAct = MakeFrameRateBox(this, "ComboBoxFpsAct", QStringLiteral("23.976"),
                                      QStringLiteral("Aktualny współczynnik FPS dla napisów"));
    ComboBoxFpsDest = MakeFrameRateBox(this, "ComboBoxFpsDest", QStringLiteral("25.000"),
                                       QStringLiteral("Docelowy współczynnik FPS dla napisów (czyli FPS filmu)"));
    Label8 = MakePlainLabel(this, "Label8", QStringLiteral("FPS filmu:"));
    Label8->setToolTip(QStringLiteral("Wartość FPS dla aktualnego filmu"));
    LabelFps2 = new LinkLabel(this, "LabelFps2");

    auto* grid = new QGridLayout;
    grid->addWidget(MakePlainLabel(this, "Label1", QStringLiteral("&Aktualna:"), ComboBoxFpsAct), 0, 0);
    grid->addWidget(ComboBoxFpsAct, 0, 1);
    grid->addWidget(MakePlainLabel(this, "Label2", QStringLiteral("&Docelowa:"), ComboBoxFpsDest), 1, 0);
    grid->addWidget(ComboBoxFpsDest, 1, 1);
    grid->addWidget(Label8, 2, 0);
    grid->addWidget(LabelFps2, 2, 1);

    auto* body = new QVBoxLayout;
    body->addLayout(grid);
    body->addWidget(MakeZoneGroup());
    SetBody(body);

    connect(LabelFps2, &LinkLabel::clicked, this, &TFormPytanie06ZmianaFPSNap::LabelFps2Click);
}

void TFormPytanie06ZmianaFPSNap::FillRates(double fps, const QString& measuredSubtitleFps, const QString& fpsText)
{
    // A rate of 0 means unknown and leaves the target as it was, at first "25.000".
    if (fps != 0)
        ComboBoxFpsDest->setEditText(WriteMeasured(fps));
    // An empty or one-character text counts as no measurement, so the current rate is kept; a text
    // such as "25" is taken.
    if (measuredSubtitleFps.size() > 1)
        ComboBoxFpsAct->setEditText(measuredSubtitleFps);
    LabelFps2->setText(fpsText);
}

double TFormPytanie06ZmianaFPSNap::SourceRate() const
{
    return ReadDecimal(ComboBoxFpsAct->currentText());
}

double TFormPytanie06ZmianaFPSNap::TargetRate() const
{
    return ReadDecimal(ComboBoxFpsDest->currentText());
}

void TFormPytanie06ZmianaFPSNap::LabelFps2Click()
{
    TakeRateFromLink(LabelFps2, ComboBoxFpsDest);
}

void TFormPytanie06ZmianaFPSNap::FormShow()
{
    ComboBoxFpsAct->setFocus();
    ComboBoxFpsAct->lineEdit()->selectAll();
    SetRateLinkHint(LabelFps2);
}

// The rates are compared only after each has proved to be above 0, so two empty boxes are reported
// as a wrong value and not as nothing to do.
bool TFormPytanie06ZmianaFPSNap::CheckValues()
{
    if (!(SourceRate() > 0))
        return Refuse(LangId::IncorrectVal, ComboBoxFpsAct);
    if (!(TargetRate() > 0))
        return Refuse(LangId::IncorrectVal, ComboBoxFpsDest);
    // The numbers are compared, not the texts: "25" and "25.000" are equal and refused, while
    // 23.976 and 23.98 differ and pass.
    if (SourceRate() == TargetRate())
        return Refuse(LangId::NothToDo, ComboBoxFpsAct);
    return true;
}
