#pragma once
// The file associations: the video types (and the extra extensions of the options)
// registered as opened by this program, and the first start's question whether to.

#include "mainwindow/commandcontext.h"

class FileAssociations {
public:
    explicit FileAssociations(CommandContext context);

    // An extension the registry refuses (no plain name) is left out; nothing is reported.
    void AssociateAllVideoFiles();
    // Asked once: the first-start mark is cleared whatever the answer.
    void OfferFileAssociations();

private:
    CommandContext m_context;
};
