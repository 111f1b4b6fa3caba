/*
 * Builds the dialog for the SAMI export options and moves its values between the controls and
 * TIni. Fill loads the title from the caller and the other four values from TIni, Values reads the
 * controls back as one struct, and StoreDefaults writes that struct to TIni without the title.
 * While text goes into the section field, EditSectionChange rewrites it to the permitted letters,
 * and this covers text set by Fill as well as typed text.
 */
#include "mainwindow/dialogs/formpytanie19samiexport.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tini.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormPytanie19SAMIExport::TFormPytanie19SAMIExport(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie19SAMIExport", FormCode::Pytanie19SAMIExport, HelpTopic,
                      QStringLiteral("Eksport do formatu SAMI"), parent, appInfo)
{
    GroupBoxOpt = new QGroupBox(QStringLiteral("Opcje eksportu"), this);
    GroupBoxOpt->setObjectName(QStringLiteral("GroupBoxOpt"));
    EditTitle = MakeEdit(GroupBoxOpt, "EditTitle", QString(), 0);
    EditTitle->setMinimumWidth(260);
    LabelTitle = MakePlainLabel(GroupBoxOpt, "LabelTitle", QStringLiteral("Tytuł:"), EditTitle);
    EditSection = MakeEdit(GroupBoxOpt, "EditSection", QString(), SectionMaxLength);
    LabelSection = MakePlainLabel(GroupBoxOpt, "LabelSection", QStringLiteral("Nazwa sekcji języka:"), EditSection);
    EditLang = MakeEdit(GroupBoxOpt, "EditLang", QString(), 0);
    LabelLang = MakePlainLabel(GroupBoxOpt, "LabelLang", QStringLiteral("Nazwa języka:"), EditLang);
    EditLangCountry = MakeEdit(GroupBoxOpt, "EditLangCountry", QString(), LangCountryMaxLength);
    LabelLangCountry =
        MakePlainLabel(GroupBoxOpt, "LabelLangCountry", QStringLiteral("Język-Państwo:"), EditLangCountry);
    CheckBoxHideTimeAsEmptyLine = new QCheckBox(QStringLiteral("Czas schowania napisu jako pusta linia"), GroupBoxOpt);
    CheckBoxHideTimeAsEmptyLine->setObjectName(QStringLiteral("CheckBoxHideTimeAsEmptyLine"));
    // textChanged also fires for setText, unlike textEdited, so a stored section loaded by Fill
    // goes through the same cleaning as typing.
    connect(EditSection, &QLineEdit::textChanged, this, &TFormPytanie19SAMIExport::EditSectionChange);

    auto* grid = new QGridLayout(GroupBoxOpt);
    int row = 0;
    // A label and its field share a row because row grows only in the second addWidget. The four
    // pairs take rows 0 to 3, which leaves row 4 for the check box across both columns.
    for (auto [label, edit] : {std::pair{LabelTitle, EditTitle}, std::pair{LabelSection, EditSection},
                               std::pair{LabelLang, EditLang}, std::pair{LabelLangCountry, EditLangCountry}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->addWidget(CheckBoxHideTimeAsEmptyLine, row, 0, 1, 2);

    // This has to come before the font is read from CheckBoxAsDefault. A 10 point font becomes 8.5
    // points.
    MakeAsDefaultBox();
    QFont small = CheckBoxAsDefault->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    CheckBoxAsDefault->setFont(small);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBoxOpt);
    body->addWidget(CheckBoxAsDefault);
    SetBody(body);
}

void TFormPytanie19SAMIExport::Fill(const QString& title, const TIni& ini)
{
    EditTitle->setText(title);
    EditSection->setText(ini.SAMIExport_section);
    EditLang->setText(ini.SAMIExport_lang);
    EditLangCountry->setText(ini.SAMIExport_langcountry);
    CheckBoxHideTimeAsEmptyLine->setChecked(ini.SAMIExport_HideTimeAsEmptyLine);
}

SamiExportValues TFormPytanie19SAMIExport::Values() const
{
    // The order must match the fields of SamiExportValues: the first four are all strings, so a
    // swap would still compile.
    return {EditTitle->text(), EditSection->text(), EditLang->text(), EditLangCountry->text(),
            CheckBoxHideTimeAsEmptyLine->isChecked()};
}

void TFormPytanie19SAMIExport::StoreDefaults(TIni& ini) const
{
    const SamiExportValues v = Values();
    ini.SAMIExport_section = v.section;
    ini.SAMIExport_lang = v.language;
    ini.SAMIExport_langcountry = v.languageCountry;
    ini.SAMIExport_HideTimeAsEmptyLine = v.hideTimeAsEmptyLine;
}

void TFormPytanie19SAMIExport::EditSectionChange()
{
    // The setText below emits textChanged again and re-enters this slot; the flag makes the nested
    // call return at once.
    if (m_sectionChanging)
        return;
    // For example "pl-1" is upper-cased to "PL-1" and then becomes "PL__", since neither the
    // hyphen nor the digit is a letter from A to Z.
    const QString typed = EditSection->text();
    QString cleaned = typed.toUpper();
    for (QChar& c : cleaned)
        if (c < u'A' || c > u'Z')
            c = u'_';
    // Text that is already clean is left alone, because setText would clear the selection and the
    // undo history for nothing.
    if (cleaned == typed)
        return;
    m_sectionChanging = true;
    // Caret and selection are read before setText, which moves the caret to the end and deselects.
    const int caret = EditSection->cursorPosition();
    const int selectionStart = EditSection->selectionStart();
    const int selectionLength = EditSection->selectionLength();
    // Upper-casing can lengthen the text, as "ß" becomes "SS": 15 characters with one "ß" give 16,
    // and the cut brings them back to 15.
    EditSection->setText(cleaned.left(SectionMaxLength));
    // selectionStart is -1 when nothing is selected, so in that case only the caret is put back.
    if (selectionLength > 0)
        EditSection->setSelection(selectionStart, selectionLength);
    else
        EditSection->setCursorPosition(caret);
    m_sectionChanging = false;
}
