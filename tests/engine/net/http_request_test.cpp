/*
 * Runs HttpRequest against a TestServer inside the test process and checks how each request ends:
 * its result, status, body and error text. The tests drive time themselves. Settle lets the work
 * under way finish, and Step runs the frames in which a request may change to done, so an answer
 * can't be seen before a Step. Fetch wraps that order for the plain cases, while tests about
 * workers, progress, aborting or held back work call Get, Settle and Step on their own. File URLs
 * go through the same requests as the server's.
 */
#include "engine/net/http_request.h"

#include <atomic>
#include <thread>

#include "engine/core/first_picture.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/storage/sha256.h"
#include "support/engine_test.h"
#include "support/test_server.h"

using namespace Engine;
using Testing::Gzipped;
using Testing::Reply;
using Testing::TestServer;
using enum Reply::Fault;
using enum HttpResult;

namespace {

class HttpTest : public EngineTest {
protected:
    // Starts a request, lets it finish behind the scenes and then runs the frames that make its
    // end visible. The returned request is therefore expected to be done, whether it succeeded or
    // failed.
    HttpRequest Fetch(const std::string& url, HttpOptions limits = {}) {
        const bool decoded = static_cast<bool>(limits.decode);
        // The options are moved away here, so whether there is a decoder has to be read on the
        // line before.
        const HttpRequest request = HttpRequest::Get(url, std::move(limits));
        runtime->Settle();
        // Holds for failures as well: even a URL that can't be used must not end its request
        // within Get or Settle.
        EXPECT_FALSE(request.IsDone()) << "it changes only between frames";
        // An answer to decode ends a frame later, when a worker has decoded it.
        Step(decoded ? 2 : 1);
        return request;
    }

    TestServer server;
};

// The cases run in order against one server, and /moved relies on /ok having been served before
// it. A refused redirect keeps its 302, a body that is refused keeps its 200, and a broken
// connection leaves status 0 even if a header had arrived.
TEST_F(HttpTest, TellsTheWaysOfFailingApart) {
    // This file exists and could be read, so the /to_file case shows that a redirect from the
    // server to a file URL isn't followed: the body stays empty instead of holding the word.
    const std::string secret = (options.dataFolder / "secret").string();
    WriteFileAtomically(secret, "secret");
    const struct {
        std::string path;
        Reply reply;
        HttpResult result;
        int status;
        std::string body;
    } cases[] = {
        {"/ok", {"hello"}, Success, 200, "hello"},
        {"/empty", {""}, Success, 200, ""},
        {"/moved", {.redirectTo = "/ok"}, Success, 200, "hello"},
        {"/broken", {"sorry", 500}, ProtocolError, 500, "sorry"},
        {"/circle", {.redirectTo = "/circle"}, ProtocolError, 302, ""},
        {"/to_file", {.redirectTo = FileUrl(secret)}, ProtocolError, 302, ""},
        {"/cut", {.body = "0123456789", .fault = CutShort}, ConnectionError, 0, ""},
        {"/large", {std::string(2000, 'x')}, DataError, 200, ""},
        {"/endless", {.body = "0123456789", .fault = Endless}, DataError, 200, ""},
        {"/not_gzip", {.body = "plain text", .contentEncoding = "gzip"}, DataError, 200, ""},
        {"/undecodable", {"junk"}, DataError, 200, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        server.Serve(each.path, each.reply);
        const HttpRequest request =
            Fetch(server.Url(each.path + "?token=hush"),
                  {.maxBytes = 1000, .decode = [](const auto& body) { return body != "junk"; }});
        EXPECT_EQ(request.Result(), each.result);
        EXPECT_EQ(request.Status(), each.status);
        EXPECT_EQ(request.Body(), each.body);
        EXPECT_EQ(request.Error().empty(), each.result == Success);
        // Error texts may end up in logs, so the query with its token must not appear in them.
        EXPECT_EQ(request.Error().find("hush"), std::string::npos);
    }
}

// A body counts only if it came whole, within its deadline, and decoded to its compressed end: a server that
// miscounts its length or drips forever is no answer.
TEST_F(HttpTest, ABodyCountsOnlyWhenItCameWhole) {
    // This text is the expected body after unpacking. The failing cases carry it too, yet have to
    // give an empty body, not the part that was readable.
    const std::string planets = "Prefabs/Planets/Dunmarrow,Prefabs/Planets/Scrivel,Prefabs/Planets/Tanzor";
    const std::string large(300'000, 'p');  // more than one piece of inflated output
    const struct {
        std::string path;
        Reply reply;
        HttpResult result;
        std::string body;
    } cases[] = {
        {"/gzip", {.body = Gzipped(planets), .contentEncoding = "gzip"}, Success, planets},
        {"/large", {.body = Gzipped(large), .contentEncoding = "gzip"}, Success, large},
        {"/half_gzip", {.body = Gzipped(planets), .fault = ShortLength, .contentEncoding = "gzip"}, DataError, ""},
        {"/gzip_and_more", {.body = Gzipped(planets) + "more", .contentEncoding = "gzip"}, DataError, ""},
        {"/brotli", {.body = planets, .contentEncoding = "br"}, DataError, ""},
        {"/drip", {.body = planets, .fault = Drip}, ConnectionError, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        server.Serve(each.path, each.reply);
        // The half second is there for /drip, which keeps sending and so has to be ended by the
        // deadline on the whole transfer. No decoder is given: the unpacking of gzip belongs to
        // the request itself, and one frame is enough.
        const HttpRequest request = Fetch(server.Url(each.path), {.deadlineSeconds = 0.5f});
        EXPECT_EQ(request.Result(), each.result) << request.Error();
        EXPECT_EQ(request.Body(), each.body);
    }
}

// A large body goes straight to a file, and takes the file's place only when it is the one asked for.
TEST_F(HttpTest, ASavedBodyReplacesTheFileOnlyWhenItIsTheOneAskedFor) {
    // Three million bytes, to be written to the file while Body stays empty.
    const std::string bundle(3'000'000, 'b');
    const auto file = options.dataFolder / "bundles/world/bundle";
    const auto source = options.dataFolder / "server/world.bundle";
    WriteFileAtomically(source, bundle);
    server.Serve("/world.bundle", {bundle});
    server.Serve("/cut.bundle", {.body = bundle, .fault = CutShort});
    // A deadline of 0 doesn't end the request at once, since these same options have to succeed
    // below. Size and hash are taken from the true bundle, and the failing cases change one of
    // them at a time.
    const HttpOptions wanted{
        .deadlineSeconds = 0, .saveAs = file, .expectedSize = bundle.size(), .sha256 = Sha256(bundle)};
    // Puts the old file back before each download, so that the content read afterwards tells
    // whether this download replaced it. Without that, the bundle saved by the first success would
    // still be there in the cases that follow.
    const auto fetch = [&](const std::string& url, HttpOptions options) {
        std::filesystem::remove(file);
        WriteFileAtomically(file, "the old one");
        const HttpRequest request = Fetch(url, std::move(options));
        EXPECT_TRUE(request.Body().empty());
        return std::pair{request.Result(), *ReadFile(file)};
    };
    // The checks on size and hash must hold for both kinds of URL, so a bundle from a folder is
    // verified just like one from a server.
    for (const std::string& url : {server.Url("/world.bundle"), FileUrl(source)}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(fetch(url, wanted), std::pair(Success, bundle));
        // Each copy is wrong in one respect: the hash of other content with the right size, or a
        // size of 1 with the right hash. Either one alone must be enough to keep the old file.
        HttpOptions otherHash = wanted, otherSize = wanted;
        otherHash.sha256 = Sha256("another");
        otherSize.expectedSize = 1;
        EXPECT_EQ(fetch(url, otherHash), std::pair(DataError, std::string("the old one")));
        EXPECT_EQ(fetch(url, otherSize), std::pair(DataError, std::string("the old one")));
    }
    // The part that came matches neither size nor hash, but the result names the cause, the broken
    // connection, and not bad data.
    EXPECT_EQ(fetch(server.Url("/cut.bundle"), wanted), std::pair(ConnectionError, std::string("the old one")));
    // Nothing half-written is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// Decoding an answer, such as a picture, can take longer than a frame: a worker does it, and the request ends in the
// next frame, whenever the worker finishes, unless it was aborted meanwhile.
TEST_F(HttpTest, AnAnswerIsDecodedOnAWorkerAndEndsInTheNextFrame) {
    server.Serve("/picture", {"pixels"});
    // Atomic because the worker writes it while the test's thread goes on.
    std::atomic<std::thread::id> decodedOn;
    const auto decode = [&decodedOn](const std::string& body) {
        decodedOn = std::this_thread::get_id();
        return body == "pixels";
    };
    // The first Settle brings in the bytes, the Step hands them to the worker, and the second
    // Settle waits for the decoding. The request is still open then, and the next Step ends it.
    HttpRequest request = HttpRequest::Get(server.Url("/picture"), {.decode = decode});
    runtime->Settle();
    Step();
    runtime->Settle();
    EXPECT_FALSE(request.IsDone()) << "decoded, it waits for the next frame";
    EXPECT_NE(decodedOn.load(), std::this_thread::get_id());
    Step();
    EXPECT_EQ(request.Result(), Success);
    EXPECT_EQ(request.Body(), "pixels");

    HttpRequest aborted = HttpRequest::Get(server.Url("/picture"), {.decode = decode});
    runtime->Settle();
    Step();
    // The abort comes after the frame that handed the body over, when the decoder may be running
    // or have finished. Two more frames give a late decoding the chance to turn up, and it must
    // not change the result to Success or fill in the body.
    aborted.Abort();
    Step(2);
    EXPECT_EQ(aborted.Result(), ConnectionError);
    EXPECT_TRUE(aborted.Body().empty());
}

// Covers servers that fall silent midway or from the start, one with a certificate nobody vouches
// for, one that has stopped, an empty URL and a scheme that isn't supported. All give the same
// result, so callers need a single branch for them.
TEST_F(HttpTest, GivesAConnectionErrorWithoutAUsableServer) {
    server.Serve("/stall", {.body = "0123456789", .fault = Stall});
    server.Serve("/silence", {.fault = Silence});
    TestServer impostor(TestServer::Tls::SelfSigned);
    impostor.Serve("/", {"trust me"});
    TestServer gone;
    gone.Stop();
    for (const std::string& url : {server.Url("/stall"), server.Url("/silence"), impostor.Url(), gone.Url(),
                                   std::string(), std::string("ftp://127.0.0.1/")}) {
        // The stall limit of 0.2 seconds is what ends /stall and /silence; without it those two
        // would wait for the default limit.
        EXPECT_EQ(Fetch(url, {.stallSeconds = 0.2f}).Result(), ConnectionError) << url;
    }
    // The connection is refused while it is being secured, before a request with its path and
    // query is sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

// Holding back is a state outside the request, so it has to be set before Get. Shown releases the
// request, which then runs its usual course of Settle and Step.
TEST_F(HttpTest, StartsOnlyOnceTheFirstPictureIsShownWhenWorkIsHeldBackForIt) {
    server.Serve("/ok", {"hello"});
    FirstPicture::HoldBackWork();
    const HttpRequest request = HttpRequest::Get(server.Url("/ok"));
    // Not a frame: a frame settles what the network has been given, which waits for the picture too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.Requests().empty());

    FirstPicture::Shown();
    runtime->Settle();
    Step();
    EXPECT_EQ(request.Result(), Success);
    EXPECT_EQ(request.Body(), "hello");
}

// The request is dropped while it is still held, and then the runtime goes. There is no
// expectation to fail: the test passes by Await returning, and a hold that was left in place would
// show as a hang.
TEST_F(HttpTest, EndsWithItsRuntimeWhenNoPictureCame) {
    FirstPicture::HoldBackWork();
    {
        const HttpRequest request = HttpRequest::Get(server.Url("/ok"));
    }
    runtime.reset();
    FirstPicture::Await();  // the runtime's end let go of what was held
}

// One request that never gets an answer must not keep another from running, nor block Settle once
// nobody wants it.
TEST_F(HttpTest, ReportsProgressWhileAnotherRequestHangs) {
    server.Serve("/silence", {.fault = Silence});
    server.Serve("/slow", {.body = std::string(5000, 'x'), .fault = Trickle});
    HttpRequest hanging = HttpRequest::Get(server.Url("/silence"));
    const HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
    std::vector<float> progress;
    // Steps by hand, with a short sleep, since Settle would skip past the states in between. The
    // loop ends only when the slow request is done.
    while (!slow.IsDone()) {
        runtime->Step();
        progress.push_back(slow.Progress());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(slow.DownloadedBytes(), 5000u);
    // Progress may stand still but not go back, and at least one value must lie strictly between 0
    // and 1, so a jump from nothing to done wouldn't pass.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_TRUE(std::ranges::any_of(progress, [](float part) { return part > 0 && part < 1; }));

    hanging.Abort();
    // Read without a Step in between: an abort by the caller takes effect at once, unlike an end
    // that comes from the network.
    EXPECT_EQ(hanging.Result(), ConnectionError);
    // The returned request is a temporary and is gone at the end of this line, which must end the
    // transfer too.
    HttpRequest::Get(server.Url("/silence"));
    runtime->Settle();  // waits for neither the aborted request nor the dropped one
}

TEST_F(HttpTest, AFolderAnswersLikeAServer) {
    // The percent sign, the spaces and the question mark all mean something else in a URL.
    // Unescaped, the question mark would cut the path off and start a query.
    const auto file = options.dataFolder / "100% a name?.txt";
    WriteFileAtomically(file, "hello");
    EXPECT_EQ(Fetch(FileUrl(file)).Body(), "hello");
    EXPECT_EQ(Fetch(FileUrl(file)).Status(), 200);
    // The text has 5 bytes, one more than allowed, so maxBytes binds files as well.
    EXPECT_EQ(Fetch(FileUrl(file), {.maxBytes = 4}).Result(), DataError);
    // What isn't a regular file counts as not found. /dev/zero exists, but reading it would never
    // come to an end.
    for (const auto& path : {options.dataFolder / "missing", options.dataFolder, std::filesystem::path("/dev/zero")}) {
        EXPECT_EQ(Fetch(FileUrl(path)).Status(), 404) << path;
    }
}

// Escaping works on bytes, so é, two bytes in UTF-8, becomes %C3%A9. A space becomes %20 and a
// plus %2B, which keeps the two apart where a server reads a plus as a space.
TEST(UrlTest, EscapesAllButUnreservedBytes) { EXPECT_EQ(EscapeUrl("a b+c&é\n-_.~"), "a%20b%2Bc%26%C3%A9%0A-_.~"); }

}  // namespace
