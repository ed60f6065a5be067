// Hostile replies for every proxy method and for the connect handshake. The input chooses the
// calls and holds the replies that their requests get (layout in ProxyCalls.h). A damaged reply
// must fail in order (a stream or length error), every reply must be freed once by the proxy that
// got it, also when its decoder throws, and a getNextMedia without a whole reply must leave the
// caller's record as it was.
#include "ProxyCalls.h"

#include <keblog/capture.h>
#include <quorv/ByteStream.h>
#include <quorv/ConnectionHandler.h>
#include <quorv/Connector.h>
#include <quorv/IProxy.h>
#include <quorv/IStub.h>
#include <quorv/Loopback.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pelk_fuzz;
using vusk::dravel::quorv::ByteStream;
using vusk::dravel::quorv::IProxy;
using vusk::dravel::quorv::IStub;
using vusk::dravel::quorv::LoopbackConnection;
using vusk::dravel::quorv::ServiceRegistry;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// The input, read front to back: choices and replies.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}

    bool choice(std::uint8_t& out) {
        if (at_ == end_) return false;
        out = *at_++;
        lostInStep_ = false;
        firstInStep_ = true;
        return true;
    }

    // The next reply; empty for the lost mark and once the input has run out.
    std::shared_ptr<ByteStream> reply() {
        std::shared_ptr<ByteStream> out;
        if (end_ - at_ >= 2) {
            const std::size_t length = at_[0] | (at_[1] << 8);
            at_ += 2;
            if (length != kLostReply) {
                const std::size_t taken = std::min(length, static_cast<std::size_t>(end_ - at_));
                out = ByteStream::FromBytes(at_, taken);
                at_ += taken;
            }
        } else {
            at_ = end_;
        }
        if (firstInStep_ && !out) lostInStep_ = true;
        firstInStep_ = false;
        return out;
    }

    // Whether the first request of the current step went unanswered.
    bool firstReplyLost() const { return lostInStep_; }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool firstInStep_ = false;
    bool lostInStep_ = false;
};

// A connection whose replies come from the script. It keeps proxy and stub tables as the runtime
// does and checks how the proxies use its streams: a request is sent filled to its size and never
// freed, each reply is freed once.
class ReplayConnection final : public ConnectionHandler {
public:
    ReplayConnection(Script& script, bool server) : script_(script), server_(server) {}

    std::shared_ptr<ByteStream> Allocate(int n) override {
        if (n < 0) fail("a stream of a negative size was asked for");
        return std::make_shared<ByteStream>(static_cast<std::size_t>(n));
    }

    std::shared_ptr<ByteStream> Send(std::shared_ptr<ByteStream> request, bool wait) override {
        if (!request || !wait) fail("a request was sent without waiting for its reply");
        if (request->Size() != request->Capacity()) fail("a request is shorter than it was allocated");
        std::shared_ptr<ByteStream> reply = script_.reply();
        if (reply) unfreed_.push_back(reply.get());
        return reply;
    }

    void Free(std::shared_ptr<ByteStream> stream) override {
        if (!stream) return;
        auto it = std::find(unfreed_.begin(), unfreed_.end(), stream.get());
        if (it == unfreed_.end()) fail("a stream was freed that is no reply, or twice");
        unfreed_.erase(it);
    }

    unsigned char GetModuleId(const std::string&) override { return 7; }
    bool IsServer() override { return server_; }

    std::shared_ptr<IProxy> GetOrCreateProxy(int id, ProxyFactory factory) override {
        auto it = proxies_.find(id);
        if (it != proxies_.end()) {
            if (auto proxy = it->second.lock()) {
                proxy->IncreaseReferenceCount();
                return proxy;
            }
        }
        std::shared_ptr<IProxy> proxy = factory();
        proxies_[id] = proxy;
        return proxy;
    }

    std::shared_ptr<IStub> GetOrCreateStub(void* object, const std::string& name, StubFactory factory) override {
        auto it = stubsByObject_.find({object, name});
        if (it != stubsByObject_.end()) {
            it->second->IncreaseReferenceCount();
            return it->second;
        }
        std::shared_ptr<IStub> stub = factory(nextStub_++);
        if (!stub) return nullptr;
        stubsByObject_[{object, name}] = stub;
        stubs_[stub->GetId()] = stub;
        return stub;
    }

    std::shared_ptr<IStub> GetStub(int id) override {
        auto it = stubs_.find(id);
        return it != stubs_.end() ? it->second : nullptr;
    }

    void RemoveProxy(int id) override {
        auto it = proxies_.find(id);
        if (it != proxies_.end() && it->second.expired()) proxies_.erase(it);
    }

    void DecreaseStubReferenceCount(std::shared_ptr<IStub>, int, const std::string&) override {
        fail("a proxy received a release");
    }

    void expectEveryReplyFreed() const {
        if (!unfreed_.empty()) fail("a reply was not freed");
    }

    // Lets go of the stubs, which hold this connection.
    void close() {
        if (std::any_of(proxies_.begin(), proxies_.end(), [](const auto& p) { return !p.second.expired(); }))
            fail("a proxy outlived its references");
        stubs_.clear();
        stubsByObject_.clear();
    }

private:
    Script& script_;
    const bool server_;
    std::vector<const ByteStream*> unfreed_;
    std::map<int, std::weak_ptr<IProxy>> proxies_;
    std::map<std::pair<void*, std::string>, std::shared_ptr<IStub>> stubsByObject_;
    std::map<int, std::shared_ptr<IStub>> stubs_;
    int nextStub_ = 1;
};

Script* currentScript = nullptr;

// The service's root object on each connection that a client opens: it answers every request
// with the script's next reply, the handshake first.
class ScriptedRoot final : public IStub {
public:
    explicit ScriptedRoot(int id) : id_(id) {}
    int GetId() override { return id_; }
    void* GetObject() override { return nullptr; }
    std::shared_ptr<ByteStream> Receive(std::shared_ptr<ByteStream>, std::shared_ptr<ConnectionHandler>) override {
        return currentScript ? currentScript->reply() : nullptr;
    }
    void IncreaseReferenceCount() override {}
    int DecreaseReferenceCount(int) override { return 1; }
    bool IsValid() override { return true; }

private:
    int id_;
};

// A server registered under the service's module whose root objects are scripted.
class ScriptedService final : public vusk::dravel::quorv::Connector {
public:
    ScriptedService() = default;
    ~ScriptedService() override = default;

    void publish() {
        RegisterServerImpl("PELK", false, "MediaCatalog", nullptr,
                           [](unsigned id, std::shared_ptr<ConnectionHandler>) {
                               return std::make_shared<ScriptedRoot>(static_cast<int>(id));
                           },
                           {"pelk"});
    }
};

// The connections that the input's connects opened; closed when the input is done, which lets go
// of the stubs that hold them.
std::vector<std::shared_ptr<LoopbackConnection>> opened;

// Connects through the entry point; the catalog it yields serves later steps.
void connect(Remotes& r) {
    static const std::shared_ptr<ScriptedService> service = [] {
        auto s = std::make_shared<ScriptedService>();
        s->publish();
        return s;
    }();
    std::shared_ptr<IMediaCatalog> catalog = IMediaCatalog::Connect();
    if (auto* proxy = dynamic_cast<IProxy*>(catalog.get())) {
        if (auto loopback = std::dynamic_pointer_cast<LoopbackConnection>(proxy->GetConnectionHandler())) {
            loopback->SetQuiet(true);
            opened.push_back(std::move(loopback));
        }
    }
    keep(r.catalog, std::move(catalog));
}

void run(std::size_t choice, Remotes& r, const Script& script) {
    const Media before = r.media;
    bool failed = false;
    try {
        if (choice == connectChoice()) connect(r);
        else proxyCalls()[choice].run(r);
    } catch (const std::out_of_range&) {
        failed = true;  // a short reply or a negative length: an orderly failure
    } catch (const std::length_error&) {
        failed = true;  // a value too large for the wire's 32-bit sizes
    }
    if ((failed || script.firstReplyLost()) && !(r.media == before))
        fail("a call without a whole reply changed the caller's record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static keblog::Capture* quiet = new keblog::Capture;  // fatal records are expected here
    Script script(data, size);
    currentScript = &script;
    auto client = std::make_shared<ReplayConnection>(script, false);
    auto server = std::make_shared<ReplayConnection>(script, true);
    {
        Remotes remotes = remotesOn(client, server);
        std::uint8_t choice;
        while (script.choice(choice)) {
            run(choice % choiceCount(), remotes, script);
            client->expectEveryReplyFreed();
            server->expectEveryReplyFreed();
        }
    }  // the proxies release their objects
    client->expectEveryReplyFreed();
    server->expectEveryReplyFreed();
    client->close();
    server->close();
    for (const auto& connection : opened) connection->Close();
    opened.clear();
    ServiceRegistry::ClearConnectCalls();  // the registry's journal would grow with every input
    currentScript = nullptr;
    quiet->clear();  // within the input, so that its allocations are freed by its end
    return 0;
}
