/*
 * Carries requests between two connections in one process, on the caller's own thread. Send
 * journals the request, and Deliver reads the object number, finds the peer's stub and runs its
 * Receive. Each side has its own tables, guarded by mutex_; createMutex_ is taken before it and
 * held while a factory runs. No factory or Receive call is made under mutex_, because both may
 * come back to the connection. Stubs leaving the tables are likewise destroyed after that lock is
 * released.
 */
#include <quorv/ByteStream.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace vusk::dravel::quorv {

// Compares pointers, not contents: another stream with equal bytes does not count.
bool Journal::wasFreed(const std::shared_ptr<const ByteStream>& stream) const {
    return std::find(freed.begin(), freed.end(), stream) != freed.end();
}

LoopbackConnection::LoopbackConnection(bool isServer) : isServer_(isServer) {}

LoopbackConnection::Pair LoopbackConnection::MakePair() {
    // The constructor is private, which rules out make_shared. Only the client holds a strong
    // reference; a strong one back from the server would form a cycle and neither side would ever
    // be destroyed.
    std::shared_ptr<LoopbackConnection> client(new LoopbackConnection(false));
    std::shared_ptr<LoopbackConnection> server(new LoopbackConnection(true));
    client->peer_ = server;
    client->serverKeepAlive_ = server;
    server->peer_ = client;
    return {client, server};
}

LoopbackConnection::~LoopbackConnection() {
    // Members outlive the destructor body, so a dying client can still reach its server here and
    // empty its tables even if someone else holds the server.
    if (auto peer = peer_.lock()) peer->CloseLocal();
}

std::shared_ptr<ByteStream> LoopbackConnection::Allocate(int n) {
    if (n < 0) throw std::invalid_argument("Allocate: negative size " + std::to_string(n));
    return std::make_shared<ByteStream>(static_cast<std::size_t>(n));
}

// Takes mutex_, so callers must not hold it. Quiet silences only stderr; a recording journal still
// gets the text.
void LoopbackConnection::Fail(std::string why) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!quiet_) std::fprintf(stderr, "quorv loopback: %s\n", why.c_str());
    if (recording_) journal_.failures.push_back(std::move(why));
}

void LoopbackConnection::SetQuiet(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    quiet_ = on;
}

std::shared_ptr<ByteStream> LoopbackConnection::Send(std::shared_ptr<ByteStream> request, bool wait) {
    if (!request) throw std::invalid_argument("Send: no request");
    // A stream is allocated for an exact size, so a partly filled one means the size computed and
    // the bytes written disagree.
    if (request->Size() != request->Capacity())
        throw std::logic_error("Send: request holds " + std::to_string(request->Size()) + " of its " +
                               std::to_string(request->Capacity()) + " allocated bytes");
    std::shared_ptr<LoopbackConnection> peer;
    // The request's journal entry is reserved now and filled when its reply comes, so that a call
    // nested inside this one, or one from another thread, takes an entry of its own.
    std::optional<std::pair<std::uint64_t, std::size_t>> entry;  // journal generation, index
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (recording_) {
            entry.emplace(journalGeneration_, journal_.sent.size());
            journal_.sent.push_back(request);
            journal_.replies.emplace_back();
        }
        if (!closed_) peer = peer_.lock();
    }
    // Runs unlocked: the stub may send requests of its own through this connection before it
    // answers.
    std::shared_ptr<ByteStream> reply = Deliver(request, peer);  // a refused reply throws: the entry stays empty
    // Without wait the stub has still run to its end before Send returns; only its reply is
    // dropped, and the journal entry stays empty.
    if (!wait) reply = nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // An index is valid only within its generation. If entry 3 was reserved in generation 0 and
    // ClearJournal has since made it 1, replies may hold fewer than four elements.
    if (entry && entry->first == journalGeneration_) journal_.replies[entry->second] = reply;
    return reply;
}

// The peer's stub's reply to a request, or empty after recording why none came.
std::shared_ptr<ByteStream> LoopbackConnection::Deliver(const std::shared_ptr<ByteStream>& request,
                                                        const std::shared_ptr<LoopbackConnection>& peer) {
    if (!peer || peer->IsClosed()) {
        Fail("request on a closed connection");
        return nullptr;
    }
    if (request->Remaining() < 4) {
        Fail("request of " + std::to_string(request->Remaining()) + " bytes has no object number");
        return nullptr;
    }
    int id;
    // Read moves the stream past the number, so the stub starts at the byte after it. Copying
    // avoids any alignment demand on the buffer.
    std::memcpy(&id, request->Read(4), 4);
    // This reference keeps the stub alive through Receive even if the call itself drops it from
    // the tables.
    std::shared_ptr<IStub> stub = peer->GetStub(id);
    if (!stub) {
        Fail("no object " + std::to_string(id) + " on the other side");
        return nullptr;
    }
    std::shared_ptr<ByteStream> reply;
    // An exception does not cross to the caller: it is recorded and becomes an empty reply, just
    // like a lost connection.
    try {
        reply = stub->Receive(request, peer);
    } catch (const std::exception& e) {
        Fail("object " + std::to_string(id) + " threw while answering: " + e.what());
        return nullptr;
    } catch (...) {
        Fail("object " + std::to_string(id) + " threw while answering");
        return nullptr;
    }
    // Outside the try block on purpose of control flow: this exception does reach the caller of
    // Send.
    if (reply && reply->Size() != reply->Capacity())
        throw std::logic_error("Send: reply holds " + std::to_string(reply->Size()) + " of its " +
                               std::to_string(reply->Capacity()) + " allocated bytes");
    return reply;
}

// Only journals the call; the memory goes with the last shared_ptr, which may be the journal's
// own.
void LoopbackConnection::Free(std::shared_ptr<ByteStream> stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (recording_ && stream) journal_.freed.push_back(std::move(stream));
}

unsigned char LoopbackConnection::DefaultModuleId(const std::string& moduleKey) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : moduleKey) hash = (hash ^ c) * 16777619u;
    // The remainder is 0 to 254, so the result is 1 to 255: a hash of 510 gives 1, one of 254
    // gives 255.
    return static_cast<unsigned char>(1 + hash % 255);
}

unsigned char LoopbackConnection::GetModuleId(const std::string& moduleKey) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (recording_) journal_.moduleKeys.push_back(moduleKey);
    auto it = moduleIds_.find(moduleKey);
    return it != moduleIds_.end() ? it->second : DefaultModuleId(moduleKey);
}

void LoopbackConnection::SetModuleId(const std::string& moduleKey, unsigned char id) {
    std::lock_guard<std::mutex> lock(mutex_);
    moduleIds_[moduleKey] = id;
}

std::shared_ptr<IProxy> LoopbackConnection::GetOrCreateProxy(int id, ProxyFactory factory) {
    // Held to the end, so two threads asking for the same number cannot both make a proxy.
    std::lock_guard<std::mutex> create(createMutex_);
    std::shared_ptr<IProxy> proxy;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_) return nullptr;
        auto it = proxies_.find(id);
        // The table does not own proxies; an expired entry counts as none and is overwritten
        // below.
        if (it != proxies_.end()) proxy = it->second.lock();
    }
    if (proxy) {
        proxy->IncreaseReferenceCount();
        return proxy;
    }
    // The factory may use calls that take mutex_, but must not re-enter GetOrCreateProxy,
    // GetOrCreateStub or InstallStub here, since createMutex_ is not recursive. A new proxy is
    // returned without raising its count.
    proxy = factory ? factory() : nullptr;
    if (!proxy) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    proxies_[id] = proxy;
    return proxy;
}

// A stub is found and counted under the same lock under which DecreaseStubReferenceCount lowers
// its count and drops it: no stub goes while a reference to it is being handed out.
std::shared_ptr<IStub> LoopbackConnection::GetOrCreateStub(void* object, const std::string& interfaceName,
                                                           StubFactory factory) {
    std::lock_guard<std::mutex> create(createMutex_);
    int id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_) return nullptr;
        auto it = stubsByObject_.find({object, interfaceName});
        if (it != stubsByObject_.end()) {
            it->second->IncreaseReferenceCount();
            return it->second;
        }
        // The number is not yet in the table; createMutex_ keeps it from being chosen or installed
        // by another call until the stub is stored.
        id = FreeStubId();
    }
    std::shared_ptr<IStub> stub = factory ? factory(id) : nullptr;
    if (!stub) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return nullptr;  // closed meanwhile: the new stub goes after the lock
    // Advanced only on success, so a number whose factory made nothing is offered again. Moving on
    // delays reuse: after stub 1 is dropped, the next one still gets 2.
    nextStubId_ = id == INT_MAX ? 1 : id + 1;
    stubs_[stub->GetId()] = stub;
    stubsByObject_[{object, interfaceName}] = stub;
    return stub;
}

// From the counter on, the first number above 0 that no stub holds, installed ones included.
// Called under the table lock; there are fewer stubs than numbers, so one is always free.
int LoopbackConnection::FreeStubId() const {
    // With the counter at 3 and numbers 3 and 4 held, this gives 5; past INT_MAX it wraps to 1,
    // leaving out 0 and negatives.
    int id = nextStubId_;
    while (stubs_.count(id) != 0) id = id == INT_MAX ? 1 : id + 1;
    return id;
}

std::shared_ptr<IStub> LoopbackConnection::GetStub(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = stubs_.find(id);
    return it != stubs_.end() ? it->second : nullptr;
}

void LoopbackConnection::RemoveProxy(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (recording_) journal_.removedProxies.push_back(id);
    auto it = proxies_.find(id);
    // A live entry stays: a new proxy may have been made under the same number since the old one
    // expired.
    if (it != proxies_.end() && it->second.expired()) proxies_.erase(it);
}

void LoopbackConnection::DecreaseStubReferenceCount(std::shared_ptr<IStub> stub, int count,
                                                    const std::string& interfaceName) {
    if (!stub) return;
    // Destroyed after the lock is let go: an implementation that goes may release proxies, whose
    // release requests can come back to this connection.
    std::vector<std::shared_ptr<IStub>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    // Runs under mutex_, as do GetId and IncreaseReferenceCount in the table code, so a stub must
    // not call back into this connection from them.
    const int remaining = stub->DecreaseReferenceCount(count);
    if (recording_) journal_.releases.push_back({stub->GetId(), count, interfaceName, remaining});
    if (remaining > 0) return;
    auto byId = stubs_.find(stub->GetId());
    // The number alone is not enough, as a different stub may hold it.
    if (byId != stubs_.end() && byId->second == stub) {
        dropped.push_back(std::move(byId->second));
        stubs_.erase(byId);
    }
    // Searched by stub, since interfaceName serves only the journal. A stub added by InstallStub
    // has no entry here.
    for (auto it = stubsByObject_.begin(); it != stubsByObject_.end(); ++it) {
        if (it->second == stub) {
            dropped.push_back(std::move(it->second));
            stubsByObject_.erase(it);
            break;
        }
    }
}

void LoopbackConnection::Close() {
    // Each side locks only its own mutex, one after the other, so two sides closing at once cannot
    // deadlock. Closing again finds empty tables.
    if (auto peer = peer_.lock()) peer->CloseLocal();
    CloseLocal();
}

void LoopbackConnection::CloseLocal() {
    // The tables are swapped into locals and destroyed after the lock, so destructors that call
    // back find the connection closed instead of a held mutex.
    std::map<int, std::shared_ptr<IStub>> stubs;
    std::map<StubKey, std::shared_ptr<IStub>> byObject;
    std::map<int, std::weak_ptr<IProxy>> proxies;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        stubs.swap(stubs_);
        byObject.swap(stubsByObject_);
        proxies.swap(proxies_);
    }
}

bool LoopbackConnection::IsClosed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

void LoopbackConnection::InstallStub(const std::shared_ptr<IStub>& stub) {
    if (!stub) return;
    // Not while GetOrCreateStub makes a stub under a number it has chosen.
    std::lock_guard<std::mutex> create(createMutex_);
    std::lock_guard<std::mutex> lock(mutex_);
    // Installing the same stub twice changes nothing. It is reachable by number only; FindStub and
    // GetOrCreateStub do not see it.
    auto [it, added] = stubs_.emplace(stub->GetId(), stub);
    if (!added && it->second != stub)
        throw std::logic_error("InstallStub: another stub holds number " + std::to_string(stub->GetId()));
}

std::size_t LoopbackConnection::StubCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stubs_.size();
}

std::size_t LoopbackConnection::LiveProxyCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Expired entries stay in the table until RemoveProxy or a new proxy replaces them, so its
    // size would count too many.
    return static_cast<std::size_t>(std::count_if(proxies_.begin(), proxies_.end(),
                                                  [](const auto& entry) { return !entry.second.expired(); }));
}

// Does not raise the stub's reference count, unlike GetOrCreateStub.
std::shared_ptr<IStub> LoopbackConnection::FindStub(void* object, const std::string& interfaceName) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = stubsByObject_.find({object, interfaceName});
    return it != stubsByObject_.end() ? it->second : nullptr;
}

// Turning recording off keeps what was gathered, and a request already under way still fills its
// entry.
void LoopbackConnection::SetRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
}

// The lists are copied, but the streams in them are shared with the connection.
Journal LoopbackConnection::GetJournal() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return journal_;
}

void LoopbackConnection::ClearJournal() {
    // Declared before the lock, so the old streams are released after it.
    Journal old;
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(old, journal_);
    ++journalGeneration_;  // requests still waiting have no entry left to fill
}

}  // namespace vusk::dravel::quorv
