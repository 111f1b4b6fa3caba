#pragma once
// The file associations: the video types (and the extra extensions of the options)
// registered as opened by this program, the first start's question whether to, and the
// program's playlist type.

#include "mainwindow/commandcontext.h"

class FileAssociations {
public:
    explicit FileAssociations(CommandContext context);

    // An extension the registry refuses (no plain name) is left out; nothing is reported.
    void AssociateAllVideoFiles();
    // Asked once: the first-start mark is cleared whatever the answer.
    void OfferFileAssociations();
    // The program's playlist type ("lzp"), at every start: written when it does not open
    // with this program yet; a failure is not reported.
    void RegisterPlaylistFileType();

private:
    CommandContext m_context;
};
