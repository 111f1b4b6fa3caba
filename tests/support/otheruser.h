#pragma once
// Files of other users, for the superuser's tests: the user ids of two users who are not
// the test's (nobody's, and the one below it), and the test process acting as one of them
// while the guard lives (its real and effective ids; the saved id stays root's, so the
// guard gives them back). An ordinary user can do neither: such tests skip.

#include <algorithm>
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace OtherUser {

inline constexpr uid_t Id = 65534;
inline constexpr gid_t Group = 65534;
// A third user, whose files the first may not take.
inline constexpr uid_t ThirdId = 65533;
inline constexpr gid_t ThirdGroup = 65533;

inline bool available() { return ::geteuid() == 0; }

class ActingAs {
public:
    ActingAs(uid_t user, gid_t group)
    {
        const int count = ::getgroups(0, nullptr);
        groups_.resize(size_t(std::max(count, 0)));
        if (count > 0 && ::getgroups(count, groups_.data()) != count)
            groups_.clear();
        // The groups first: once the user is no longer root, they cannot be changed.
        acting_ = ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, 0) == 0 && ::setresuid(user, user, 0) == 0;
    }
    ~ActingAs()
    {
        // The user first, whose root id gives back the right to change the groups.
        if (::setresuid(0, 0, 0) == 0) {
            ::setresgid(0, 0, 0);
            ::setgroups(groups_.size(), groups_.data());
        }
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    bool holds() const { return acting_; }

private:
    std::vector<gid_t> groups_;
    bool acting_ = false;
};

} // namespace OtherUser
