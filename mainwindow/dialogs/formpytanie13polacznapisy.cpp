/*
 * Collects the limits for joining briefly shown subtitles and, when asked to, keeps them as the
 * new defaults. FormShow loads the stored settings into the fields, the click handlers keep two
 * fields enabled in step with their buttons, CheckValues refuses values below the minimum and then
 * stores them, and Values turns the fields into a JoinValues for the caller. The widgets are the
 * one place the values live, so Values reflects whatever is typed at the moment of the call and is
 * meant to be read after CheckValues has passed.
 */
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

TFormPytanie13PolaczNapisy::TFormPytanie13PolaczNapisy(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie13PolaczNapisy", FormCode::Pytanie13PolaczNapisy, HelpTopic,
                      QStringLiteral("Połącz szybko znikające napisy"), parent, appInfo)
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Edit1 = MakeEdit(Panel1, "Edit1", QStringLiteral("2.0"), 6);
    Edit2 = MakeEdit(Panel1, "Edit2", QStringLiteral("4.0"), 6);
    Edit5 = MakeEdit(Panel1, "Edit5", QStringLiteral("2.0"), 6);
    auto* times = new QGridLayout(Panel1);
    times->setContentsMargins(0, 0, 0, 0);
    // Each row pairs a field with the labels before and after it. The array copies the edit
    // pointers, so the three fields have to exist before it is filled.
    const struct {
        const char* label;
        const char* text;
        QLineEdit* edit;
        const char* unitLabel;
        const char* unit;
    } rows[] = {
        {"Label1", "&Złącz napis jeżeli czas wyświetlenia 50 znaków, tego napisu jest mniejszy niż", Edit1, "Label5",
         "sekund"},
        {"Label2", "&a czas między wyświetleniem pierwszego napisu a schowaniem ostatniego jest mniejszy niż", Edit2,
         "Label6", "sekund,"},
        {"Label3", "&lub czas między wyświetleniami pierwszego i ostatniego napisu jest mniejszy niż", Edit5, "Label7",
         "sekund,"},
    };
    int r = 0;
    for (const auto& row : rows) {
        times->addWidget(MakePlainLabel(Panel1, row.label, QString::fromUtf8(row.text), row.edit), r, 0);
        times->addWidget(row.edit, r, 1);
        times->addWidget(MakePlainLabel(Panel1, row.unitLabel, QString::fromUtf8(row.unit)), r, 2);
        ++r;
    }

    GroupBox2 = new QGroupBox(QStringLiteral("&Sposób tworzenia wierszy nowego napisu"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    RadioButton1 = new QRadioButton(QStringLiteral("&Dodaj jako kolejne wiersze"), GroupBox2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("&Złącz tak, żeby nie było więcej niż"), GroupBox2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // Set before the connections below are made, so no handler runs here. None is needed: Edit4
    // starts enabled, which fits this choice.
    RadioButton2->setChecked(true);
    Edit4 = MakeEdit(GroupBox2, "Edit4", QStringLiteral("3"), 2);
    auto* ways = new QGridLayout(GroupBox2);
    ways->addWidget(RadioButton1, 0, 0, 1, 3);
    ways->addWidget(RadioButton2, 1, 0);
    ways->addWidget(Edit4, 1, 1);
    ways->addWidget(MakePlainLabel(GroupBox2, "Label8", QStringLiteral("wierszy")), 1, 2);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Label4 = MakePlainLabel(this, "Label4", QStringLiteral("Nie łącz jeżeli długość napisu przekroczy"));
    // A QLabel has no click signal and CheckBox1 has no caption of its own, so the label's mouse
    // events are watched to make its text work like a check box caption.
    Label4->installEventFilter(this);
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("80"), 10);
    auto* limit = new QHBoxLayout;
    limit->addWidget(CheckBox1);
    limit->addWidget(Label4);
    limit->addWidget(Edit3);
    limit->addWidget(MakePlainLabel(this, "Label9", QStringLiteral("znaków.")));
    limit->addStretch();

    auto* body = new QVBoxLayout;
    body->addWidget(Panel1);
    body->addWidget(GroupBox2);
    body->addLayout(limit);
    body->addWidget(MakeZoneGroup(3));
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);

    // Switching from one button to the other toggles both, so the handler runs twice. That does no
    // harm, because it derives the enabled state from RadioButton2 instead of flipping it.
    connect(RadioButton1, &QRadioButton::toggled, this, &TFormPytanie13PolaczNapisy::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &TFormPytanie13PolaczNapisy::RadioButton1Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TFormPytanie13PolaczNapisy::CheckBox1Click);
}

JoinValues TFormPytanie13PolaczNapisy::Values() const
{
    JoinValues v;
    v.fastLimit = ReadDecimal(Edit1->text());
    v.showToHide = ReadDecimal(Edit2->text());
    v.showToShow = ReadDecimal(Edit5->text());
    // An unticked box gives 0, which means no limit, whatever Edit3 holds: with "80" typed the
    // result is 80 when ticked and 0 when not. The row limit below is read in both modes, so a
    // user of it has to look at addAsRows first.
    v.characterLimit = CheckBox1->isChecked() ? ReadWhole(Edit3->text(), 0) : 0;
    v.addAsRows = RadioButton1->isChecked();
    v.rowLimit = ReadWhole(Edit4->text(), 0);
    return v;
}

void TFormPytanie13PolaczNapisy::RadioButton1Click()
{
    Edit4->setEnabled(RadioButton2->isChecked());
}

void TFormPytanie13PolaczNapisy::CheckBox1Click()
{
    Edit3->setEnabled(CheckBox1->isChecked());
}

void TFormPytanie13PolaczNapisy::Label4Click()
{
    // Goes through toggle so that the toggled signal fires and CheckBox1Click updates Edit3.
    CheckBox1->toggle();
}

bool TFormPytanie13PolaczNapisy::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on release of the left button, and returning true ends the handling of that event.
    // Everything else goes on to the base class, which may have filtering of its own.
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4Click();
        return true;
    }
    return OperationDialog::eventFilter(watched, event);
}

void TFormPytanie13PolaczNapisy::FormShow()
{
    // Without application settings the texts given in the constructor stay in place.
    if (const TAppInfo* info = appInfo()) {
        Edit1->setText(WriteGeneral(info->Merge50CharsShowTime));
        Edit2->setText(WriteGeneral(info->TimeBetwFirstILast));
        Edit5->setText(WriteGeneral(info->TimeBetwFirstIForst));
        (info->TakeLinesCount ? RadioButton2 : RadioButton1)->setChecked(true);
        Edit4->setText(QString::number(info->LinesCount));
        CheckBox1->setChecked(info->TakeCharsLimit);
        Edit3->setText(QString::number(info->CharsLimit));
    }
    // The handlers are called directly because setChecked emits toggled only when the state
    // changes. If the stored choice equals the current one, no signal comes, and the enabled state
    // of Edit4 and Edit3 would rest on what was set earlier.
    RadioButton1Click();
    CheckBox1Click();
}

bool TFormPytanie13PolaczNapisy::CheckValues()
{
    // Disabled fields are checked too.
    if (!CheckMinimumValue(Edit1, 0.1, false) || !CheckMinimumValue(Edit2, 0.1, false) ||
        !CheckMinimumValue(Edit5, 0.1, false) || !CheckMinimumValue(Edit3, 0.1, true) ||
        !CheckMinimumValue(Edit4, 2, true))
        return false;
    // Reached only after all five fields have passed, so a refused value leaves the stored
    // defaults untouched.
    if (SaveAsDefault() && appInfo()) {
        TAppInfo& info = *appInfo();
        const JoinValues v = Values();
        info.Merge50CharsShowTime = v.fastLimit;
        info.TimeBetwFirstILast = v.showToHide;
        info.TimeBetwFirstIForst = v.showToShow;
        info.TakeLinesCount = RadioButton2->isChecked();
        info.LinesCount = v.rowLimit;
        info.TakeCharsLimit = CheckBox1->isChecked();
        // Read from the field again instead of from v, where an unticked box has turned the limit
        // into 0. With "80" typed and the box clear, the defaults keep 80 together with
        // TakeCharsLimit false, so the number is back the next time.
        info.CharsLimit = ReadWhole(Edit3->text(), 0);
    }
    return true;
}
