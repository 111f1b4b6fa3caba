#pragma once
// What the speech commands decide about a subtitle's text.

#include <QString>

// The movie-information line that saved subtitle files may carry as their first
// subtitle: after leading blanks and control characters it begins with "movie info"
// (case-sensitive). It is never read out.
bool IsMovieInfoText(const QString& text);

// The text read out for a subtitle's captions: the caption escapes undone ("&&" is "&").
QString SpeechText(const QString& caption);
