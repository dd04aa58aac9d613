/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers GET requests, well or badly, as
 * the test has asked. For each request ReplyTo notes the path and picks the reply under the mutex,
 * then Answer sends it without the lock, leaving faults that spoil the body's delivery to content
 * providers. Handlers that hold a connection open on purpose wait for the stopping flag, so Stop
 * has to raise it before it joins the thread.
 */
#include "support/test_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <zlib.h>

#include <mutex>
#include <thread>

#include "engine/storage/files.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Fault = Reply::Fault;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

// Issuer and subject are the same name and the key signs its own certificate, so a client that
// checks against known authorities refuses it. Validity starts a minute in the past, so that it
// already holds at the first handshake, and ends an hour ahead.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

std::string Gzipped(std::string_view text) {
    z_stream stream{};
    // 15 is the largest window; the added 16 asks zlib for a gzip header and trailer in place of
    // its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single deflate call with Z_FINISH take the whole text. The
    // string is cut to the bytes written afterwards.
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = out.size();
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

struct TestServer::Internals {
    // Gives a copy, so the lock is free again before a slow answer begins and Serve may replace
    // the reply meanwhile.
    Reply ReplyTo(const std::string& path) {
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        if (replies.contains(path)) return replies[path];
        // Joined as strings because the path starts with "/": the path operator would take it for
        // absolute and drop the folder.
        const auto file = folder.empty() ? std::nullopt : Engine::ReadFile(folder.string() + path);
        return file ? Reply{*file} : Reply{"Not found", 404};
    }

    // Returns at once when the flag is already up, since the wait lasts only while the value is
    // false.
    void WaitForStop() { stopping.wait(false); }

    // Called again with a larger offset as the body goes out; returning false breaks the answer
    // off.
    bool SendPiece(const Reply& reply, std::size_t offset, httplib::DataSink& sink) {
        const std::string_view rest = std::string_view(reply.body).substr(offset);
        if (reply.fault == Fault::Drip) {
            std::this_thread::sleep_for(100ms);
            return !stopping && sink.write(rest.data(), std::min<std::size_t>(rest.size(), 1));
        }
        // A body of 10 bytes was announced as 5, so at offset 0 this sends 5 and the answer counts
        // as complete.
        if (reply.fault == Fault::ShortLength) return sink.write(rest.data(), reply.body.size() / 2 - offset);
        if (reply.fault == Fault::Trickle) {
            std::this_thread::sleep_for(30ms);
            // A body of 100 bytes goes out 11 at a time: nine full pieces make 99, and the minimum
            // trims the tenth to 1.
            return sink.write(rest.data(), std::min(rest.size(), reply.body.size() / 10 + 1));
        }
        // What remains is CutShort and Stall. Of 10 announced bytes 5 are sent, and false then
        // ends the answer short; Stall first holds the connection until the server stops.
        sink.write(rest.data(), rest.size() / 2);
        if (reply.fault == Fault::Stall) WaitForStop();
        return false;
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        // Comes before the faults, so a reply that has both only redirects.
        if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);
        if (!reply.contentEncoding.empty()) response.set_header("Content-Encoding", reply.contentEncoding);

        if (reply.fault == Fault::None) return response.set_content(reply.body, kContentType);
        if (reply.fault == Fault::Silence) return WaitForStop();
        if (reply.fault == Fault::Endless) {
            // The sink is never told that the body is done, so it repeats for as long as writing
            // succeeds.
            return response.set_chunked_content_provider(kContentType, [reply](std::size_t, httplib::DataSink& sink) {
                return sink.write(reply.body.data(), reply.body.size());
            });
        }
        const std::size_t announced = reply.fault == Fault::ShortLength ? reply.body.size() / 2 : reply.body.size();
        // The provider runs after this method has returned, so it holds its own copy of the reply.
        response.set_content_provider(announced, kContentType,
                                      [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return SendPiece(reply, offset, sink);
                                      });
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
    std::atomic<bool> stopping = false;

    std::mutex mutex;  ///< guards what follows
    std::map<std::string, Reply> replies;
    std::filesystem::path folder;
    std::vector<std::string> requests;
};

TestServer::TestServer(Tls tls) : m_internals(std::make_unique<Internals>()) {
    Internals& self = *m_internals;
    self.server = tls == Tls::Off ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    self.server->set_keep_alive_max_count(1);  // a connection kept open would hold up Stop
    self.server->set_tcp_nodelay(true);
    self.server->Get(".*", [&self](const httplib::Request& request, httplib::Response& response) {
        self.Answer(self.ReplyTo(request.path), response);
    });
    const int port = self.server->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("no loopback port to listen on");
    self.origin = fmt::format("{}://{}:{}", tls == Tls::Off ? "http" : "https", kHost, port);
    // The port is already bound, so the origin is known before the thread starts. The loop below
    // waits until the server runs, so that a Stop right after construction has a running server to
    // stop.
    self.thread = std::thread([&self] { self.server->listen_after_bind(); });
    while (!self.server->is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() { Stop(); }

void TestServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(m_internals->mutex);
    m_internals->replies[path] = std::move(reply);
}

void TestServer::ServeFolder(const std::filesystem::path& folder) {
    const std::scoped_lock lock(m_internals->mutex);
    m_internals->folder = folder;
}

void TestServer::Stop() {
    // Only the first call goes on, so the destructor may follow an explicit Stop without joining
    // the thread twice.
    if (m_internals->stopping.exchange(true)) return;
    // Wakes the handlers that wait; otherwise the server could not finish them and the join would
    // never return.
    m_internals->stopping.notify_all();
    m_internals->server->stop();
    m_internals->thread.join();
}

std::string TestServer::Url(const std::string& path) const { return m_internals->origin + path; }

std::vector<std::string> TestServer::Requests() const {
    const std::scoped_lock lock(m_internals->mutex);
    return m_internals->requests;
}

}  // namespace Testing
