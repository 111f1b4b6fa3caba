#pragma once
// The non-modal Find and Replace dialogs beside the editor: the text to find, in the
// Replace dialog the replacement, and the two options (match case, whole words). The
// search always runs forward from the caret, so the dialogs offer no direction. The
// buttons only signal; the main window searches and replaces. While shown the dialog
// counts as a modal window (the dialog base does the counting).

#include "engine/textsearch.h"
#include "mainwindow/dialogs/tavimordialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TFindReplaceDialog : public TavimorDialog {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };
    // The Find dialog is named "FormFind", the Replace dialog "FormReplace"; each is
    // translated from its own section.
    explicit TFindReplaceDialog(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString findText() const;
    void setFindText(const QString& text);
    QString replaceText() const;
    TextSearchOptions options() const;

    QLineEdit* EditFind = nullptr;
    QLineEdit* EditReplace = nullptr; // the Replace dialog only
    QCheckBox* CheckBoxMatchCase = nullptr;
    QCheckBox* CheckBoxWholeWord = nullptr;
    QPushButton* ButtonFindNext = nullptr;
    QPushButton* ButtonReplace = nullptr;    // the Replace dialog only
    QPushButton* ButtonReplaceAll = nullptr; // the Replace dialog only
    QPushButton* ButtonCancel = nullptr;

signals:
    void shown();
    void closing();
    void findNext();
    void replace();
    void replaceAll();

protected:
    void FormShow() override { emit shown(); }
    void FormClose() override { emit closing(); }

private:
    Kind m_kind;
};
