/*
 * Collects how subtitle end times are to be set: emptied altogether, or worked out from a display
 * time and an extra time under three options. Both times have a seconds and a frames field, paired
 * by one mirror that converts with the rate stored by ShowModalWithFps. FormShow loads the
 * controls from the application record, and CheckValues vets the display time and, on request,
 * writes the choices back to that record. The opener then takes the result from Values, which goes
 * by the seconds fields.
 */
#include "mainwindow/dialogs/formpytanie04czaswysw.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The captions and hints go through fromUtf8 because they hold Polish letters, while the object
// name is plain Latin-1. The parent owns the box.
QCheckBox* makeBox(QWidget* parent, const char* name, const char* caption, const char* hint, bool checked)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    // A null hint leaves the box without a tooltip.
    if (hint)
        box->setToolTip(QString::fromUtf8(hint));
    box->setChecked(checked);
    return box;
}

} // namespace

// The mirror is given a function instead of a number because m_rate is still 0 here; the opener's
// rate arrives later, with each ShowModalWithFps.
TFormPytanie04CzasWysw::TFormPytanie04CzasWysw(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie04CzasWysw", FormCode::Pytanie04CzasWysw, HelpTopic,
                      QStringLiteral("Zmień czas wyświetlania napisów"), parent, appInfo)
    , m_mirror([this] { return m_rate; })
{
    CheckBox1 = makeBox(this, "CheckBox1", "&Usuń czasy końcowe", nullptr, false);

    GroupBox1 = new QGroupBox(QStringLiteral("Opcje "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Ticked, this limits the change to end times that are not set: Values hands it on as
    // onlyMissing.
    CheckBoxOverwrite = makeBox(GroupBox1, "CheckBoxOverwrite", "&Zmieniaj tylko nieokreślone czasy",
                                "Zmienia czas końcowy nawet jeżeli nie jest zerowy", false);
    CheckBoxNa100 = makeBox(GroupBox1, "CheckBoxNa100", "&Czas zależny od długości napisu",
                            "Czas wyświetlania uzależniony od długości napisu (wpisany czas rozdziela się na 50 "
                            "znaków)",
                            true);
    CheckBoxNieWieksze = makeBox(GroupBox1, "CheckBoxNieWieksze", "&Blokuj czas końcowy",
                                 "Czas końcowy zawsze mniejsza od początkowego czasu następnego napisu", true);
    Label4 = MakePlainLabel(GroupBox1, "Label4", QStringLiteral("{x}"));
    Label3 = MakePlainLabel(GroupBox1, "Label3", QStringLiteral("{}"));
    auto* options = new QGridLayout(GroupBox1);
    options->addWidget(CheckBoxOverwrite, 0, 0);
    options->addWidget(Label4, 0, 1);
    options->addWidget(Label3, 0, 2);
    options->addWidget(CheckBoxNa100, 1, 0, 1, 3);
    options->addWidget(CheckBoxNieWieksze, 2, 0, 1, 3);
    options->setColumnStretch(3, 1);

    GroupBox2 = new QGroupBox(QStringLiteral("Czas wyświetlania "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    EditShowSec = MakeEdit(GroupBox2, "EditShowSec", QStringLiteral("0.0"), 10);
    EditShowFrm = MakeEdit(GroupBox2, "EditShowFrm", QStringLiteral("0"), 13);
    EditShowSecAdd = MakeEdit(GroupBox2, "EditShowSecAdd", QStringLiteral("0"), 10);
    EditShowFrmAdd = MakeEdit(GroupBox2, "EditShowFrmAdd", QStringLiteral("0"), 13);
    auto* times = new QGridLayout(GroupBox2);
    times->addWidget(MakePlainLabel(GroupBox2, "Label1", QStringLiteral("&Sekund:"), EditShowSec), 0, 0);
    times->addWidget(EditShowSec, 0, 1);
    times->addWidget(MakePlainLabel(GroupBox2, "Label5", QStringLiteral("+")), 0, 2);
    times->addWidget(EditShowSecAdd, 0, 3);
    times->addWidget(MakePlainLabel(GroupBox2, "Label2", QStringLiteral("&Klatek:"), EditShowFrm), 1, 0);
    times->addWidget(EditShowFrm, 1, 1);
    times->addWidget(MakePlainLabel(GroupBox2, "Label6", QStringLiteral("+")), 1, 2);
    times->addWidget(EditShowFrmAdd, 1, 3);

    auto* body = new QVBoxLayout;
    body->addWidget(CheckBox1);
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2);
    body->addWidget(MakeZoneGroup());
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);

    // The display time and the extra time are separate pairs, so an entry in one leaves the other
    // alone, though both convert at the same rate.
    m_mirror.Link(EditShowSec, EditShowFrm);
    m_mirror.Link(EditShowSecAdd, EditShowFrmAdd);
    connect(CheckBox1, &QCheckBox::toggled, this, &TFormPytanie04CzasWysw::CheckBox1Click);
}

int TFormPytanie04CzasWysw::ShowModalWithFps(double rate)
{
    // The rate has to be stored first, because the fields are filled and edited while ShowModal
    // runs.
    m_rate = rate;
    return ShowModal();
}

// The other members are filled even when clear is set, from the disabled controls, so a caller has
// to test clear first.
DisplayTimeValues TFormPytanie04CzasWysw::Values() const
{
    DisplayTimeValues v;
    v.clear = CheckBox1->isChecked();
    v.onlyMissing = CheckBoxOverwrite->isChecked();
    v.byLength = CheckBoxNa100->isChecked();
    v.lockBeforeNext = CheckBoxNieWieksze->isChecked();
    v.seconds = ReadDecimal(EditShowSec->text());
    v.extraSeconds = ReadDecimal(EditShowSecAdd->text());
    return v;
}

void TFormPytanie04CzasWysw::CheckBox1Click()
{
    // Clearing the end times reads neither the options nor any time, the extra time after
    // "+" included.
    const bool enable = !CheckBox1->isChecked();
    // CheckBox1 itself stays out of the list, or it could not be unticked again. The list type is
    // spelled out because the pointers are of different widget classes.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxOverwrite, CheckBoxNa100, CheckBoxNieWieksze,
                                                      EditShowSec, EditShowFrm, EditShowSecAdd, EditShowFrmAdd,
                                                      Label3, Label4})
        w->setEnabled(enable);
}

void TFormPytanie04CzasWysw::FormShow()
{
    // Without a record the controls keep what they hold. CheckBox1 has no stored default and is
    // not set here.
    if (const TAppInfo* info = appInfo()) {
        CheckBoxOverwrite->setChecked(info->ChangeEmpty);
        CheckBoxNa100->setChecked(info->DependingOnTime);
        CheckBoxNieWieksze->setChecked(info->BlockTime);
        EditShowSec->setText(WriteGeneral(info->ShowTime));
        EditShowSecAdd->setText(WriteGeneral(info->ShowTimeAdd));
    }
    // A time of 0 would be refused on OK, so the field opens on 2.5 instead. This also covers the
    // "0.0" from the constructor when there is no record.
    if (ReadDecimal(EditShowSec->text()) == 0)
        EditShowSec->setText(QStringLiteral("2.5"));
    // CheckBox1 has not changed here, so its signal does not fire; the direct call brings the
    // controls in line before the focus is chosen.
    CheckBox1Click();
    // A disabled field cannot take the focus, so it goes to CheckBox1 while that is ticked.
    if (EditShowSec->isEnabled()) {
        EditShowSec->setFocus();
        EditShowSec->selectAll();
    } else {
        CheckBox1->setFocus();
    }
}

bool TFormPytanie04CzasWysw::CheckValues()
{
    // The negated comparison refuses a value that is not a number along with 0 and negatives. The
    // extra time is not checked.
    if (!CheckBox1->isChecked() && !(ReadDecimal(EditShowFrm->text()) > 0))
        return Refuse(LangId::IncorrectVal, EditShowFrm);
    // A refused time does not get this far, so it cannot become a default. With CheckBox1 ticked
    // the time is stored unchecked: a stored 0 shows as 2.5 at the next opening.
    if (SaveAsDefault() && appInfo()) {
        TAppInfo& info = *appInfo();
        const DisplayTimeValues v = Values();
        info.ChangeEmpty = v.onlyMissing;
        info.DependingOnTime = v.byLength;
        info.BlockTime = v.lockBeforeNext;
        info.ShowTime = v.seconds;
        info.ShowTimeAdd = v.extraSeconds;
    }
    return true;
}
