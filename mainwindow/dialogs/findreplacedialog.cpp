// The Find and Replace dialogs.
#include "mainwindow/dialogs/findreplacedialog.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFindReplaceDialog::TFindReplaceDialog(Kind kind, QWidget* parent)
    : TavimorDialog(kind == Kind::Find ? "FormFind" : "FormReplace",
                    kind == Kind::Find ? FormCode::Find : FormCode::Replace, parent)
    , m_kind(kind)
{
    setModal(false);
    setWindowTitle(kind == Kind::Find ? QStringLiteral("Znajdź") : QStringLiteral("Zamień"));

    auto* fields = new QFormLayout;
    // The member pointer is taken by reference, so the lambda fills EditFind or EditReplace
    // itself. The edit has no parent yet; the dialog becomes its parent once the nested layouts
    // are joined to the outer one below.
    auto addField = [&](QLineEdit*& edit, const char* editName, const char* labelName, const QString& caption) {
        edit = new QLineEdit;
        edit->setObjectName(QLatin1String(editName));
        fields->addRow(MakePlainLabel(this, labelName, caption, edit), edit);
    };
    addField(EditFind, "EditFind", "LabelFind", QStringLiteral("&Znajdź:"));
    // In the Find dialog EditReplace stays null, as do the two replace buttons, so code that
    // serves both kinds has to check them.
    if (kind == Kind::Replace)
        addField(EditReplace, "EditReplace", "LabelReplace", QStringLiteral("Zamień n&a:"));
    CheckBoxWholeWord = new QCheckBox(QStringLiteral("Tylko &całe wyrazy"));
    CheckBoxWholeWord->setObjectName(QStringLiteral("CheckBoxWholeWord"));
    CheckBoxMatchCase = new QCheckBox(QStringLiteral("&Uwzględniaj wielkość liter"));
    CheckBoxMatchCase->setObjectName(QStringLiteral("CheckBoxMatchCase"));

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(CheckBoxWholeWord);
    left->addWidget(CheckBoxMatchCase);
    left->addStretch();

    auto* buttons = new QVBoxLayout;
    auto addButton = [&](QPushButton*& button, const char* name, const QString& caption) {
        button = new QPushButton(caption);
        button->setObjectName(QLatin1String(name));
        // An auto-default button would become the default one on getting the focus. With that off,
        // Enter stays with ButtonFindNext.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    };
    addButton(ButtonFindNext, "ButtonFindNext", QStringLiteral("Znajdź &następny"));
    ButtonFindNext->setDefault(true);
    // A signal is connected to a signal: the click is passed on and the dialog itself does no
    // searching.
    connect(ButtonFindNext, &QPushButton::clicked, this, &TFindReplaceDialog::findNext);
    if (kind == Kind::Replace) {
        addButton(ButtonReplace, "ButtonReplace", QStringLiteral("Za&mień"));
        addButton(ButtonReplaceAll, "ButtonReplaceAll", QStringLiteral("Zamień &wszystkie"));
        connect(ButtonReplace, &QPushButton::clicked, this, &TFindReplaceDialog::replace);
        connect(ButtonReplaceAll, &QPushButton::clicked, this, &TFindReplaceDialog::replaceAll);
    }
    addButton(ButtonCancel, "ButtonCancel", QStringLiteral("Anuluj"));
    ButtonCancel->setProperty("tag", 2); // the standard Cancel button
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Nothing to find, nothing to press.
    auto enableButtons = [this] {
        // One space already counts as something to find; only a text without a single character
        // turns the buttons off.
        const bool any = !EditFind->text().isEmpty();
        for (QPushButton* b : {ButtonFindNext, ButtonReplace, ButtonReplaceAll})
            if (b)
                b->setEnabled(any);
    };
    connect(EditFind, &QLineEdit::textChanged, this, enableButtons);
    // No textChanged has come yet, so the first state is set by hand: the field is empty and the
    // search buttons start disabled.
    enableButtons();
}

QString TFindReplaceDialog::findText() const
{
    return EditFind->text();
}

void TFindReplaceDialog::setFindText(const QString& text)
{
    // This goes through textChanged when the text differs, so the buttons follow a text set by the
    // program as they follow typing.
    EditFind->setText(text);
}

QString TFindReplaceDialog::replaceText() const
{
    // The Find dialog has no replacement field and answers with an empty string.
    return EditReplace ? EditReplace->text() : QString();
}

TextSearchOptions TFindReplaceDialog::options() const
{
    // The values fill the structure by position: match case first, whole words second, the reverse
    // of their order on screen. Both are bool, so a swap would compile unnoticed.
    return {CheckBoxMatchCase->isChecked(), CheckBoxWholeWord->isChecked()};
}
