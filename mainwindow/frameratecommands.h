#pragma once
// The frame-rate guard that commands needing a rate run first, the frame-rate and
// default-format dialogs, the go-to-time command, and the texts of the default-format
// item and its toolbar button.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;

class FrameRateCommands {
public:
    // applyRate makes a rate the one in use and shows it (without a new search of the
    // subtitles); item: an item of the window by its component name.
    FrameRateCommands(CommandContext context, std::function<void(double)> applyRate,
                      std::function<QAction*(const QString&)> item);

    // True when a frame rate is known or the user gave one (the frame-rate dialog with
    // its explanation); false when the user cancelled.
    bool EnsureFrameRate();
    // The question of EnsureFrameRate, without its explanation and with no movie's rate
    // offered, asked although a rate is in use: that rate belongs to another movie than
    // the subtitles'. True when the user gave a rate, now the one in use.
    bool AskOwnFrameRate();
    // The default frame-rate dialog, known rate or not: the rate given; nothing on
    // Cancel.
    std::optional<double> AskFrameRate();
    // The default-format dialog: OK makes its choice the document's default format.
    void ChooseDefaultFormat();
    // Goes to the subtitle in effect at a typed time (a rate made sure first); false when
    // the user cancelled.
    bool GoToTime();
    // Makes a format the document's default and names it on the default-format item and
    // its toolbar button.
    void SetDefaultFormat(int format);

private:
    // The default frame-rate dialog asking a rate none is known for: the movie's rate
    // shown as movieRate; the rate given becomes the one in use.
    bool askMissingRate(const QString& movieRate, bool explain);

    CommandContext m_context;
    std::function<void(double)> m_applyRate;
    std::function<QAction*(const QString&)> m_item;
};

// The default-format item's caption: the stem (the item's translated text), ": " and the
// format's name from the message table; "NA" for a code outside 1 to 5.
QString DefaultFormatCaption(const QString& stem, int format);
// The toolbar button's hint: the caption with its key, without its first "&".
QString DefaultFormatHint(const QString& caption);
