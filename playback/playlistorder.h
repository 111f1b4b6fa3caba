#pragma once
// The random order of the playlist, played in rounds: within a round every entry comes
// exactly once, also when entries are added, removed or chosen by the user meanwhile.
// Entries are named by ids that stay with them while rows move.

#include <QList>
#include <QSet>
#include <functional>
#include <optional>

class PlaylistOrder {
public:
    // A random number from 0 to n - 1.
    using Random = std::function<int(int n)>;

    explicit PlaylistOrder(Random random);

    // A new round over the ids: the current one (when among them) first and already
    // played, the others in random order.
    void Rebuild(const QList<int>& ids, int currentId);
    // New ids join the part of the round still to come, at random places.
    void Add(const QList<int>& ids);
    void Remove(const QSet<int>& ids);

    // The id to play after the current one; nothing when the round is over and repeat is
    // off. A round that ends with repeat on starts a new one, which does not begin with
    // the entry just played when there is another.
    std::optional<int> Next(int currentId, bool repeat);
    // The id played before the current one; from the first entry of the round it goes
    // to the round's last with repeat, else nothing.
    std::optional<int> Previous(int currentId, bool repeat);

    const QList<int>& Ids() const { return m_ids; }
    // Index in Ids() of the entry played last; -1 before the first.
    int Position() const { return m_position; }

private:
    // An entry chosen from outside the order counts as played in this round.
    void takeCurrent(int currentId);
    void shuffleFrom(qsizetype first);

    Random m_random;
    QList<int> m_ids;
    int m_position = -1;
};
