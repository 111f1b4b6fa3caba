#pragma once
// "Eksport do formatu SAMI": the title, the language class, the language name and code
// of a SAMI export and whether the hiding time of a subtitle is written as an empty
// paragraph. The caller fills and reads the controls.

#include "mainwindow/dialogs/operationdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
struct TIni;

// What the export writes besides the subtitles.
struct SamiExportValues {
    QString title;
    QString section;
    QString language;
    QString languageCountry;
    bool hideTimeAsEmptyLine = true;
};

class TFormPytanie19SAMIExport : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 109;
    static constexpr int SectionMaxLength = 15;
    static constexpr int LangCountryMaxLength = 6;

    explicit TFormPytanie19SAMIExport(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBoxOpt;
    QLabel* LabelTitle;
    QLineEdit* EditTitle;
    QLabel* LabelSection;
    QLineEdit* EditSection; // upper case, only "A" to "Z" and "_"
    QLabel* LabelLang;
    QLineEdit* EditLang;
    QLabel* LabelLangCountry;
    QLineEdit* EditLangCountry;
    QCheckBox* CheckBoxHideTimeAsEmptyLine;

    // The title and the four stored export defaults.
    void Fill(const QString& title, const TIni& ini);
    SamiExportValues Values() const;
    // The values (without the title) become the export defaults.
    void StoreDefaults(TIni& ini) const;

    // Every character of the section that is not "A" to "Z" (after upper-casing) becomes
    // "_"; the caret and the selection stay where they were.
    void EditSectionChange();

private:
    bool m_sectionChanging = false;
};
