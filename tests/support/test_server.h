#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What the server does with a request.
struct Reply {
    enum class Fault {
        None,
        Trickle,      ///< sends the body in ten pieces, 30 ms apart
        CutShort,     ///< announces the whole body, sends half and hangs up
        Stall,        ///< sends half, then nothing more
        Silence,      ///< accepts the request and never answers
        Endless,      ///< repeats the body for ever, with no length announced
        Drip,         ///< one byte every 100 ms, so that it never stalls
        ShortLength,  ///< announces half the body's length and sends that half, as a server that miscounts
    };

    std::string body;
    int status = 200;
    Fault fault = Fault::None;
    std::string redirectTo;       ///< makes it a 302
    std::string contentEncoding;  ///< only claimed: the body is sent as it is
};

/// The text as a server sends it gzip-compressed.
std::string Gzipped(std::string_view text);

/// A web server on a free loopback port that can be told to misbehave. Paths start with "/"; unknown ones are 404.
class TestServer {
public:
    enum class Tls { Off, SelfSigned };

    explicit TestServer(Tls tls = Tls::Off);
    ~TestServer();

    /// May be called at any time; it wins over the folder.
    void Serve(const std::string& path, Reply reply);
    void ServeFolder(const std::filesystem::path& folder);
    /// From now on connections are refused.
    void Stop();

    std::string Url(const std::string& path = "/") const;
    /// The paths asked for so far, in order, without their queries.
    std::vector<std::string> Requests() const;

private:
    struct Internals;
    std::unique_ptr<Internals> m_internals;
};

}  // namespace Testing
