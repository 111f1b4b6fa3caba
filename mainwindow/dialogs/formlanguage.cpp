#include "mainwindow/dialogs/formlanguage.h"

#include "language/applylanguage.h"
#include "language/langstr.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QString TFormLanguage::LangDir;
bool TFormLanguage::LanguageChosen = false;

TFormLanguage::TFormLanguage(QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormLanguage", FormCode::Language, parent, appInfo)
{
    setWindowTitle(QStringLiteral("Język (Language)"));
    // A resizable dialog: the list grows, the edit stays at the bottom and stretches,
    // the buttons stay at the bottom near the centre.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(200, 250);
    resize(271, 256);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFormLanguage::ListBox1Click);
    // Only a double click on an entry counts: one on the empty list does nothing.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormLanguage::ListBox1DblClick);

    EditLangFileName = new QLineEdit(this);
    EditLangFileName->setObjectName(QStringLiteral("EditLangFileName"));
    EditLangFileName->setReadOnly(true);
    EditLangFileName->setFocusPolicy(Qt::NoFocus);

    LabelLangFile = new QLabel(this);
    LabelLangFile->setObjectName(QStringLiteral("LabelLangFile"));
    LabelLangFile->setTextFormat(Qt::PlainText);
    LabelLangFile->setVisible(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button1 = new QPushButton(QStringLiteral("OK"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("tag", 1);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormLanguage::Button1Click);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setProperty("tag", 2);
    connect(Button2, &QPushButton::clicked, this, &TFormLanguage::Button2Click);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(EditLangFileName);
    layout->addWidget(Panel1);
}

void TFormLanguage::FormShow()
{
    LangDir = QDir(LanguageFolder()).absolutePath() + u'/';
    LabelLangFile->setText(LangDir + LabelLangFile->text());

    ListBox1->blockSignals(true);
    ListBox1->clear();
    const QStringList found = QDir(LangDir).entryList({QStringLiteral("*.slg")}, QDir::Files, QDir::Unsorted);
    ListBox1->addItems(found);
    ListBox1->blockSignals(false);
    Button1->setEnabled(!found.isEmpty());
    if (found.isEmpty())
        return;

    // The current file, compared ignoring case; the first entry when it is not listed.
    int current = 0;
    const QString wanted = LabelLangFile->text().toLower();
    for (int i = 0; i < found.size(); ++i) {
        if ((LangDir + found[i]).toLower() == wanted) {
            current = i;
            break;
        }
    }
    ListBox1->setCurrentRow(current);
    ListBox1Click();
}

void TFormLanguage::ListBox1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    // Only the file name is shown in lower case: the folder is a path of the file system,
    // where letter case counts, while language files are found ignoring it.
    EditLangFileName->setText(LangDir + item->text().toLower());
}

void TFormLanguage::ListBox1DblClick()
{
    if (ListBox1->currentItem())
        Button1Click();
}

void TFormLanguage::Button1Click()
{
    if (!Button1->isEnabled())
        return;
    LanguageChosen = true;
    done(Accepted);
}

void TFormLanguage::Button2Click()
{
    done(Rejected);
}

bool TFormLanguage::FormCloseQuery() const
{
    return Button2->isEnabled() || LanguageChosen;
}

void TFormLanguage::reject()
{
    if (FormCloseQuery())
        TavimorDialog::reject();
}

void TFormLanguage::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        TavimorDialog::closeEvent(event);
    else
        event->ignore();
}
