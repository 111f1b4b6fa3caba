#include "mainwindow/dialogs/formmovieproperties.h"

#include "language/applylanguage.h"
#include "language/fileproblem.h"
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

// A number of sound channels in the language of the named language file ("2 channels",
// "2 kanały"), the window's own Polish without one. Its three forms follow the Polish
// plural: one, then the counts ending in 2 to 4 (but 12 to 14), then all others; a
// language with fewer forms gives some of them the same text.
QString channelsText(int channels, const QString& languageFile)
{
    const int lastTwo = channels % 100;
    const int last = channels % 10;
    const int form = channels == 1 ? 0 : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
    static const struct {
        const char* key;
        const char* builtIn;
    } forms[] = {{"ChannelsOne", "%1 kanał"}, {"ChannelsFew", "%1 kanały"}, {"ChannelsMany", "%1 kanałów"}};
    const QString text = languageFile.isEmpty() ? QString::fromUtf8(forms[form].builtIn)
                                                : LanguageText("FormMovieProperties", forms[form].key, languageFile);
    return text.arg(channels);
}

// What the window shows of a fact: a sound stream's pieces joined, its channel count
// worded in the language of the named language file.
QString shownValue(const PlayerFact& fact, const QString& languageFile)
{
    if (fact.kind != PlayerFact::Kind::AudioStream)
        return fact.value;
    QStringList pieces{fact.value, fact.channels > 0 ? channelsText(fact.channels, languageFile) : QString(),
                       fact.details};
    pieces.removeAll(QString());
    return pieces.join(QStringLiteral(", "));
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
        QList<PlayerFact> ofKind;
        for (const PlayerFact& fact : facts)
            if (fact.kind == c.kind)
                ofKind.append(fact);
        auto* caption = new QLabel(QString::fromUtf8(c.text), page);
        caption->setObjectName(QLatin1String(c.name));
        const int first = ListProperties->rowCount();
        const PlayerFact firstFact = ofKind.value(0, PlayerFact{c.kind, QString()});
        m_rows.append({c.kind, caption, ValueLabel(c.kind, shownValue(firstFact, QString()), page), firstFact});
        ListProperties->addRow(caption, m_rows.back().value);
        ListProperties->setRowVisible(first, !ofKind.isEmpty());
        for (int n = 1; n < ofKind.size(); ++n) {
            m_rows.append({c.kind, new QLabel(caption->text(), page),
                           ValueLabel(c.kind, shownValue(ofKind[n], QString()), page), ofKind[n]});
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
    // The repeated captions take their kind's caption as translated, the sound streams
    // their channel counts in the language of the window.
    for (const Row& row : m_rows) {
        if (row.caption->objectName().isEmpty())
            row.caption->setText(Caption(row.kind)->text());
        if (row.fact.kind == PlayerFact::Kind::AudioStream && row.fact.channels > 0)
            row.value->setText(shownValue(row.fact, languageFile()));
    }
}
