#pragma once
// A secret service in memory for the storage tests.

#include "storage/credential_store.h"
#include "storage/data_base.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace zdm::test {

// A secret service in memory that can be told to answer late or to refuse
// one change.
class KeyringStandIn final : public CredentialBackend {
public:
    std::atomic<int> delay_ms{0};
    std::atomic<bool> in_call{false};
    std::atomic<int> lookups{0};
    // Calls under way now, and the most that were under way at once.
    std::atomic<int> calls_now{0};
    std::atomic<int> most_at_once{0};

    // The next change after `accepted` more changes is refused; the ones
    // after it are accepted again.
    void refuseAfter(int accepted) { refuse_at_ = changes_ + accepted + 1; }

    // Whether it answers at all: a service that starts after the program.
    std::atomic<bool> answering{true};

    bool answers() override { return answering; }

    void store(const QString &gid, const QString &field, const QString &secret) override
    {
        const Call call(*this);
        change();
        const std::lock_guard lock(mutex_);
        entries_[{gid, field}] = secret;
    }

    std::optional<QString> lookup(const QString &gid, const QString &field) override
    {
        const Call call(*this);
        ++lookups;
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find({gid, field});
        return it == entries_.end() ? std::nullopt : std::optional<QString>(it->second);
    }

    void clear(const QString &gid, const QString &field) override
    {
        const Call call(*this);
        change();
        const std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const auto &entry) {
            return (gid.isEmpty() || entry.first.first == gid) && (field.isEmpty() || entry.first.second == field);
        });
    }

private:
    struct Call {
        explicit Call(KeyringStandIn &keyring) : keyring_(keyring)
        {
            const int now = ++keyring_.calls_now;
            for (int most = keyring_.most_at_once; most < now && !keyring_.most_at_once.compare_exchange_weak(most, now);) {
            }
            keyring_.in_call = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(keyring_.delay_ms.load()));
        }
        ~Call()
        {
            --keyring_.calls_now;
            keyring_.in_call = false;
        }
        KeyringStandIn &keyring_;
    };

    void change()
    {
        if (++changes_ == refuse_at_)
            throw DatabaseError("stand-in keyring: refused");
    }

    std::mutex mutex_;
    std::map<std::pair<QString, QString>, QString> entries_;
    std::atomic<int> changes_{0};
    std::atomic<int> refuse_at_{-1};
};

}  // namespace zdm::test
