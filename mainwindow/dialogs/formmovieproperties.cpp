#include "mainwindow/dialogs/formmovieproperties.h"

#include "language/applylanguage.h"
#include "platform/helptopic.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Each kind of fact with its caption's component name and design text, in the order shown.
struct FactCaption {
    PlayerFact::Kind kind;
    const char* name;
    const char* text;
};
using Kind = PlayerFact::Kind;
const FactCaption Captions[] = {
    {Kind::Path, "LabelPath", "Plik"},
    {Kind::FileFormat, "LabelFileFormat", "Format pliku"},
    {Kind::FileSize, "LabelFileSize", "Rozmiar pliku"},
    {Kind::Duration, "LabelDuration", "Czas trwania"},
    {Kind::VideoFormat, "LabelVideoFormat", "Format obrazu"},
    {Kind::VideoCodec, "LabelVideoCodec", "Kodek obrazu"},
    {Kind::Width, "LabelWidth", "Szerokość"},
    {Kind::Height, "LabelHeight", "Wysokość"},
    {Kind::FrameRate, "LabelFrameRate", "Klatek na sekundę"},
    {Kind::Aspect, "LabelAspect", "Proporcje obrazu"},
    {Kind::VideoBitrate, "LabelVideoBitrate", "Przepływność obrazu"},
    {Kind::Decoder, "LabelDecoder", "Dekodowanie sprzętowe"},
    {Kind::AudioStream, "LabelAudioStream", "Strumień dźwięku"},
    {Kind::Chapters, "LabelChapters", "Rozdziały"},
};

// A value as the engine words it, or a value the window words in the language in use: a
// component of its own, translated with the window.
QLabel* ValueLabel(PlayerFact::Kind kind, const QString& text, QWidget* parent)
{
    const bool software = kind == PlayerFact::Kind::Decoder && text == QLatin1String(PlayerFact::SoftwareDecoding);
    auto* label = new QLabel(software ? QStringLiteral("nie") : text, parent);
    if (software)
        label->setObjectName(QStringLiteral("LabelSoftwareDecoding"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFormMovieProperties::TFormMovieProperties(const QList<PlayerFact>& facts, QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog("FormMovieProperties", FormCode::MovieProperties, parent, appInfo)
{
    setWindowTitle(QStringLiteral("Właściwości pliku wideo"));
    SetHelpTopic(this, HelpTopic);
    resize(520, 420);
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* page = new QWidget(area);
    ListProperties = new QFormLayout(page);
    ListProperties->setObjectName(QStringLiteral("ListProperties"));

    // Every caption exists, so the window translates the same whatever the file holds; the
    // rows of facts the file lacks are hidden. Further sound streams repeat the caption.
    for (const FactCaption& c : Captions) {
        QList<QString> values;
        for (const PlayerFact& fact : facts)
            if (fact.kind == c.kind)
                values.append(fact.value);
        auto* caption = new QLabel(QString::fromUtf8(c.text), page);
        caption->setObjectName(QLatin1String(c.name));
        const int first = ListProperties->rowCount();
        m_rows.append({c.kind, caption, ValueLabel(c.kind, values.value(0), page)});
        ListProperties->addRow(caption, m_rows.back().value);
        ListProperties->setRowVisible(first, !values.isEmpty());
        for (int n = 1; n < values.size(); ++n) {
            m_rows.append({c.kind, new QLabel(caption->text(), page), ValueLabel(c.kind, values[n], page)});
            ListProperties->addRow(m_rows.back().caption, m_rows.back().value);
        }
    }
    area->setWidget(page);

    ButtonClose = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addLayout(buttons);
}

QLabel* TFormMovieProperties::Caption(PlayerFact::Kind kind) const
{
    for (const Row& row : m_rows)
        if (row.kind == kind)
            return row.caption;
    return nullptr;
}

QLabel* TFormMovieProperties::Value(PlayerFact::Kind kind, int n) const
{
    for (const Row& row : m_rows)
        if (row.kind == kind && !row.value->text().isEmpty() && n-- == 0)
            return row.value;
    return nullptr;
}

void TFormMovieProperties::FormShow()
{
    // The repeated captions take their kind's caption as translated.
    for (const Row& row : m_rows)
        if (row.caption->objectName().isEmpty())
            row.caption->setText(Caption(row.kind)->text());
}
