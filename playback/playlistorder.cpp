// The random order of the playlist.
#include "playback/playlistorder.h"

#include <utility>

PlaylistOrder::PlaylistOrder(Random random) : m_random(std::move(random)) {}

// Draws each place from the end down to first + 1 among the places from first up to itself, so
// every order of that part is equally likely when m_random is uniform. Ids before first stay put.
// An empty or one-entry part draws nothing.
void PlaylistOrder::shuffleFrom(qsizetype first)
{
    for (qsizetype i = m_ids.size() - 1; i > first; --i) {
        const qsizetype j = first + m_random(int(i - first + 1));
        std::swap(m_ids[i], m_ids[j]);
    }
}

void PlaylistOrder::Rebuild(const QList<int>& ids, int currentId)
{
    m_ids = ids;
    m_position = -1;
    const qsizetype current = m_ids.indexOf(currentId);
    if (current >= 0) {
        m_ids.move(current, 0);
        m_position = 0;
    }
    // Without a current entry m_position is still -1, so this shuffles the whole list from 0.
    shuffleFrom(m_position + 1);
}

void PlaylistOrder::Add(const QList<int>& ids)
{
    // Each trades places with a random one among those still to come, itself included
    // (the inside-out shuffle): that part stays in a uniformly random order without being
    // shuffled again, and a large batch costs no more than its length.
    const qsizetype first = m_position + 1;
    m_ids.reserve(m_ids.size() + ids.size());
    for (int id : ids) {
        const qsizetype at = m_ids.size();
        m_ids.append(id);
        // With position 1 and four ids, the new one lands at 4 and the draw picks an index from 2
        // to 4.
        std::swap(m_ids[at], m_ids[first + m_random(int(at - first + 1))]);
    }
}

void PlaylistOrder::Remove(const QSet<int>& ids)
{
    QList<int> kept;
    kept.reserve(m_ids.size());
    // Drops by one for each id removed at or before the old position: from 2, removing indexes 0
    // and 2 leaves 0, so Next goes on with the first entry not yet played.
    int position = m_position;
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        if (!ids.contains(m_ids[i]))
            kept.append(m_ids[i]);
        else if (i <= m_position)
            --position;
    }
    m_ids = kept;
    m_position = position;
}

void PlaylistOrder::takeCurrent(int currentId)
{
    const qsizetype at = m_ids.indexOf(currentId);
    // An unknown id gives -1 and an already played one an index up to m_position; both leave the
    // round as it is.
    if (at > m_position) {
        m_ids.move(at, m_position + 1);
        ++m_position;
    }
}

std::optional<int> PlaylistOrder::Next(int currentId, bool repeat)
{
    if (m_ids.isEmpty())
        return std::nullopt;
    takeCurrent(currentId);
    if (m_position + 1 < m_ids.size())
        return m_ids[++m_position];
    if (!repeat)
        return std::nullopt;
    shuffleFrom(0);
    if (m_ids.size() > 1 && m_ids.constFirst() == currentId)
        std::swap(m_ids[0], m_ids[1 + m_random(int(m_ids.size() - 1))]);
    m_position = 0;
    return m_ids.constFirst();
}

std::optional<int> PlaylistOrder::Previous(int currentId, bool repeat)
{
    if (m_ids.isEmpty())
        return std::nullopt;
    takeCurrent(currentId);
    if (m_position - 1 >= 0)
        return m_ids[--m_position];
    if (!repeat)
        return std::nullopt;
    // The whole round now counts as played, so a Next from here starts a new one or ends.
    m_position = int(m_ids.size() - 1);
    return m_ids[m_position];
}
