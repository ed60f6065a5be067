// In-process transport: a pair of connected connections, one on the client side and one on the
// server side. Send on one side hands the request to the other side's stub for the object number
// at its head and returns that stub's reply.
#pragma once

#include <quorv/Api.h>
#include <quorv/ConnectionHandler.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vusk::dravel::quorv {

class ByteStream;

struct QUORV_API ReleaseEntry {
    int stubId = 0;
    int count = 0;
    std::string interfaceName;
    int remaining = 0;
};

// What a connection saw while recording was on.
struct QUORV_API Journal {
    std::vector<std::shared_ptr<const ByteStream>> sent;     // requests handed to Send
    std::vector<std::shared_ptr<const ByteStream>> replies;  // replies[i] answers sent[i]; empty if none or refused
    std::vector<std::shared_ptr<const ByteStream>> freed;    // streams handed to Free
    std::vector<std::string> moduleKeys;                     // keys asked with GetModuleId
    std::vector<int> removedProxies;                         // numbers given to RemoveProxy
    std::vector<ReleaseEntry> releases;                      // DecreaseStubReferenceCount calls
    std::vector<std::string> failures;                       // requests that got no reply, and why

    bool wasFreed(const std::shared_ptr<const ByteStream>& stream) const;
};

class QUORV_API LoopbackConnection final : public ConnectionHandler,
                                           public std::enable_shared_from_this<LoopbackConnection> {
public:
    struct Pair {
        std::shared_ptr<LoopbackConnection> client;
        std::shared_ptr<LoopbackConnection> server;
    };
    // The client side keeps the server side alive; dropping the client closes the server side.
    static Pair MakePair();

    ~LoopbackConnection() override;

    std::shared_ptr<ByteStream> Allocate(int n) override;
    std::shared_ptr<ByteStream> Send(std::shared_ptr<ByteStream> request, bool wait) override;
    void Free(std::shared_ptr<ByteStream> stream) override;
    unsigned char GetModuleId(const std::string& moduleKey) override;
    bool IsServer() override { return isServer_; }
    std::shared_ptr<IProxy> GetOrCreateProxy(int id, ProxyFactory factory) override;
    std::shared_ptr<IStub> GetOrCreateStub(void* object, const std::string& interfaceName,
                                           StubFactory factory) override;
    std::shared_ptr<IStub> GetStub(int id) override;
    void RemoveProxy(int id) override;
    void DecreaseStubReferenceCount(std::shared_ptr<IStub> stub, int count,
                                    const std::string& interfaceName) override;

    // Drops the tables of both sides; later requests get no reply, as on a lost connection.
    void Close();
    bool IsClosed() const;

    // Makes a stub reachable under its own number (the root object of a connection); stubs made
    // later take other numbers. Throws std::logic_error when another stub holds that number.
    void InstallStub(const std::shared_ptr<IStub>& stub);
    // The number answered by GetModuleId for a key; by default a stable byte other than 0.
    void SetModuleId(const std::string& moduleKey, unsigned char id);
    static unsigned char DefaultModuleId(const std::string& moduleKey);

    std::size_t StubCount() const;
    std::size_t LiveProxyCount() const;
    std::shared_ptr<IStub> FindStub(void* object, const std::string& interfaceName) const;

    // Requests that get no reply are reported on stderr unless the connection is quiet.
    void SetQuiet(bool on);
    void SetRecording(bool on);
    Journal GetJournal() const;
    void ClearJournal();

private:
    explicit LoopbackConnection(bool isServer);
    void CloseLocal();
    void Fail(std::string why);
    std::shared_ptr<ByteStream> Deliver(const std::shared_ptr<ByteStream>& request,
                                        const std::shared_ptr<LoopbackConnection>& peer);
    int FreeStubId() const;

    struct StubKey {
        void* object;
        std::string name;
        bool operator<(const StubKey& other) const {
            return object != other.object ? object < other.object : name < other.name;
        }
    };

    const bool isServer_;
    std::weak_ptr<LoopbackConnection> peer_;
    std::shared_ptr<LoopbackConnection> serverKeepAlive_;

    mutable std::mutex mutex_;  // the tables and the journal; stubs are found, counted and dropped under it
    std::mutex createMutex_;  // serialises GetOrCreate* and InstallStub; factories call back into the connection
    bool closed_ = false;
    int nextStubId_ = 1;
    std::map<int, std::shared_ptr<IStub>> stubs_;
    std::map<StubKey, std::shared_ptr<IStub>> stubsByObject_;
    std::map<int, std::weak_ptr<IProxy>> proxies_;
    std::map<std::string, unsigned char> moduleIds_;
    bool recording_ = false;
    std::uint64_t journalGeneration_ = 0;  // counts ClearJournal calls
    bool quiet_ = false;
    Journal journal_;
};

}  // namespace vusk::dravel::quorv
