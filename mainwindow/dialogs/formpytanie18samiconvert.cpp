/*
 * Lets the user choose which language of a SAMI file to import and how to treat its lines.
 * SamiImportDialog registers itself as the import window for as long as it lives, and each Choose
 * call runs one modal window: translate, fill, show, then read the choice. On OK the choice goes
 * to the caller and, where application settings exist, into them as well; the engine options are
 * then refreshed from those settings. The list order matters throughout, since the selected row
 * number is the class index passed on.
 */
#include "mainwindow/dialogs/formpytanie18samiconvert.h"

#include "engine/enginehost.h"
#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

} // namespace

TFormPytanie18SAMIconvert::TFormPytanie18SAMIconvert(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie18SAMIconvert", FormCode::Pytanie18SAMIconvert, HelpTopic,
                      QStringLiteral("Import z formatu SAMI"), parent, appInfo)
{
    LabelTitle = MakePlainLabel(this, "LabelTitle", QString());
    // A QLabel does not paint its own background by default, so the grey set in the palette below
    // would not show without this.
    LabelTitle->setAutoFillBackground(true);
    QPalette shade = LabelTitle->palette();
    shade.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    LabelTitle->setPalette(shade);
    LabelTitle->setMargin(4);
    LabelTitle->setMinimumWidth(270);

    GroupBoxLangSel = new QGroupBox(QStringLiteral("Język do zaimportowania:"), this);
    GroupBoxLangSel->setObjectName(QStringLiteral("GroupBoxLangSel"));
    ListBoxLang = new QListWidget(GroupBoxLangSel);
    ListBoxLang->setObjectName(QStringLiteral("ListBoxLang"));
    ListBoxLang->setMinimumHeight(160);
    connect(ListBoxLang, &QListWidget::itemDoubleClicked, this, &TFormPytanie18SAMIconvert::ListBoxLangDblClick);
    auto* languages = new QVBoxLayout(GroupBoxLangSel);
    languages->addWidget(ListBoxLang);

    GroupBoxOpt = new QGroupBox(QStringLiteral("Opcje importowania"), this);
    GroupBoxOpt->setObjectName(QStringLiteral("GroupBoxOpt"));
    CheckBoxIgnoreEmpty = makeCheckBox(GroupBoxOpt, "CheckBoxIgnoreEmpty", QStringLiteral("Usuwaj puse linie"), true);
    CheckBoxDelSAMICodes =
        makeCheckBox(GroupBoxOpt, "CheckBoxDelSAMICodes", QStringLiteral("Usuwaj kody sterujące SAMI"), true);
    CheckBoxHideTimeAsEmptyLine = makeCheckBox(GroupBoxOpt, "CheckBoxHideTimeAsEmptyLine",
                                               QStringLiteral("Czas schowania napisu jako pusta linia"), true);
    auto* options = new QVBoxLayout(GroupBoxOpt);
    options->addWidget(CheckBoxIgnoreEmpty);
    options->addWidget(CheckBoxDelSAMICodes);
    options->addWidget(CheckBoxHideTimeAsEmptyLine);

    // The box is created here but added to the layout at the end, because its font is changed
    // first: 85 percent of the usual size, so 10 points become 8.5.
    MakeAsDefaultBox();
    QFont small = CheckBoxAsDefault->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    CheckBoxAsDefault->setFont(small);

    auto* body = new QVBoxLayout;
    body->addWidget(LabelTitle);
    body->addWidget(GroupBoxLangSel);
    body->addWidget(GroupBoxOpt);
    body->addWidget(CheckBoxAsDefault);
    SetBody(body);
}

void TFormPytanie18SAMIconvert::Fill(const QString& title, const QStringList& entries)
{
    LabelTitle->setText(title);
    // Clearing first keeps entries of an earlier call from staying in the list and shifting the
    // row numbers.
    ListBoxLang->clear();
    ListBoxLang->addItems(entries);
}

SamiImportChoice TFormPytanie18SAMIconvert::Choice() const
{
    SamiImportChoice choice;
    // currentRow is -1 when nothing is selected; that becomes 0, the first class.
    choice.classIndex = qMax(0, ListBoxLang->currentRow());
    choice.ignoreEmptyLines = CheckBoxIgnoreEmpty->isChecked();
    choice.deleteCodes = CheckBoxDelSAMICodes->isChecked();
    choice.hideTimeAsEmptyLine = CheckBoxHideTimeAsEmptyLine->isChecked();
    return choice;
}

// Writes two sets of values. The SamiRun fields and the class index describe the import now
// starting and are set in every case; the lasting defaults change only with the save-as-default
// box ticked. If the default is true and the user clears CheckBoxIgnoreEmpty without ticking that
// box, SamiRunIgnoreEmptyLines is false while SAMIIgnoreEmptyLines stays true.
void TFormPytanie18SAMIconvert::StoreChoices(TAppInfo& info) const
{
    const SamiImportChoice choice = Choice();
    if (SaveAsDefault()) {
        info.SAMIIgnoreEmptyLines = choice.ignoreEmptyLines;
        info.SAMIDeleteSAMICodes = choice.deleteCodes;
        info.SAMIhideTimeAsEmptyLine = choice.hideTimeAsEmptyLine;
    }
    info.SamiRunIgnoreEmptyLines = choice.ignoreEmptyLines;
    info.SamiRunDeleteCodes = choice.deleteCodes;
    info.SamiRunHideTimeAsEmptyLine = choice.hideTimeAsEmptyLine;
    info.SamiClassIndex = choice.classIndex;
}

// A double click stands for selecting and confirming in one go, so it follows the same enabled
// state as the button.
void TFormPytanie18SAMIconvert::ListBoxLangDblClick()
{
    if (Button1->isEnabled())
        Button1Click();
}

void TFormPytanie18SAMIconvert::FormShow()
{
    // A file without classes has nothing to import: only Cancel closes the window.
    Button1->setEnabled(ListBoxLang->count() > 0);
    // Preselects the first language, so OK works at once without a click in the list.
    if (ListBoxLang->count() > 0)
        ListBoxLang->setCurrentRow(0);
}

SamiImportDialog::SamiImportDialog(QWidget* parent, std::function<QString()> languageFile,
                                   EngineOptions& engineOptions)
    : m_parent(parent), m_languageFile(std::move(languageFile)), m_engineOptions(engineOptions)
{
    SetSamiImportWindow(this);
}

SamiImportDialog::~SamiImportDialog()
{
    // Another window may have been installed since, and that one must stay. If this one is still
    // installed, the pointer is cleared so that it does not outlive the object.
    if (InstalledSamiImportWindow() == this)
        SetSamiImportWindow(nullptr);
}

bool SamiImportDialog::Choose(const QString& title, const QStringList& entries, SamiImportChoice& choice)
{
    TFormPytanie18SAMIconvert dialog(m_parent);
    if (m_languageFile)
        dialog.ApplyFormLanguage(m_languageFile());
    dialog.Fill(title, entries);
    // Leaving without OK touches neither the caller's choice nor any settings.
    if (dialog.ShowModal() != ModalResult::Ok)
        return false;
    choice = dialog.Choice();
    if (AppInfo) {
        // Has to come before the copying below, which reads the defaults it may just have changed.
        // Without the save-as-default box the engine options receive the old defaults, and the
        // choices for this import are found in the SamiRun fields and in choice.
        dialog.StoreChoices(*AppInfo);
        m_engineOptions.SAMIIgnoreEmptyLines = AppInfo->SAMIIgnoreEmptyLines;
        m_engineOptions.SAMIDeleteSAMICodes = AppInfo->SAMIDeleteSAMICodes;
        m_engineOptions.SAMIhideTimeAsEmptyLine = AppInfo->SAMIhideTimeAsEmptyLine;
    }
    return true;
}
