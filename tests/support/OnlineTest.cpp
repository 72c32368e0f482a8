#include "tests/support/OnlineTest.h"

#include "platform/net/game/GameLink.h"
#include "platform/runtime/DeliveryQueue.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"

namespace fennimar {
namespace {

class WebInProcess final : public WebTransport {
public:
    explicit WebInProcess(server::LocalServer& local) : _local(local) {}

    void send(Id, WebRequest request, Respond respond) override {
        const std::string base = _local.context().deployment.baseUrl();
        if (!request.url.starts_with(base)) return respond(WebResponse::failure("No such host"));
        server::HttpResponse response = _local.answer(
            {request.method == WebRequest::Method::POST, request.url.substr(base.size() - 1), std::move(request.body)});
        respond({response.status, std::move(response.body)});
    }

private:
    server::LocalServer& _local;
};

} // namespace

class OnlineTest::Link final : public GameLink {
public:
    explicit Link(OnlineTest& test) : _test(test) {
        if (test.refusesSockets) {
            raise(CLOSED, {});
            return;
        }
        test._line = _line = test.local.connect([this](std::string message) { receive(std::move(message)); },
                                                [this] { raise(CLOSED, {}); });
        raise(OPENED, {});
    }

    void send(std::string message) override {
        if (!_isFailing && _test.note(Json::read(message))) _line->toServer(message);
    }

protected:
    void onDispose() override {
        _line.reset();
        GameLink::onDispose();
    }

private:
    void receive(std::string message) {
        if (_isFailing) return;
        raise(MESSAGE, std::move(message));
        if (++_test._received != _test._cutAfter) return;
        // The server is still sending, so the line is cut once the message has been delivered.
        _isFailing = true;
        _inbox->post(guarded([this] { _line->cut(); }));
    }

    template <class Payload>
    void raise(const Event<Payload>& event, std::type_identity_t<Payload> payload) {
        _inbox->post(guarded([this, event, payload = std::move(payload)] { dispatch(event, payload); }));
    }

    OnlineTest& _test;
    std::shared_ptr<DeliveryInbox> _inbox = deliveries().inbox();
    std::shared_ptr<server::Line> _line;
    bool _isFailing = false;
};

class OnlineTest::Transport final : public GameTransport {
public:
    explicit Transport(OnlineTest& test) : _test(test) {}

    Ref<GameLink> open(const ServerAddress&) override { return make<Link>(_test); }

private:
    OnlineTest& _test;
};

OnlineTest::OnlineTest(const DeviceProfile& device) : ApplicationTest(device) {
    deployment = local.context().deployment.toJson();
    Config::load(deployment);
    site.setFallback(std::make_shared<WebInProcess>(local));
    atPowerOn([this] {
        make<Transport>(*this);
        timers().every(0, [this] { local.context().scheduler.advanceTo(manualTime.epochMilliseconds() / 1000.0); });
    });
}

server::Guest OnlineTest::storeGuest(const std::string& name) {
    server::Guest guest = local.createGuest(name);
    const std::string record =
        Json::object({{"userId", server::field(guest.id)}, {"password", guest.token}, {"isFacebook", false}}).dump();
    EXPECT_TRUE(storage().write("user.txt", std::string{'\0', static_cast<char>(record.size())} + record));
    return guest;
}

server::AccountId OnlineTest::enterLobby(const std::string& name) {
    ignoredCommands.insert({"gDC", "cMB", "gSGAD"});
    const server::AccountId id = storeGuest(name).id;
    start();
    waitUntil([this] { return !sent("cMB").empty(); });
    wait(1);
    return id;
}

void OnlineTest::pushMessage(const Json& message) {
    pushText(message.dump());
}

void OnlineTest::pushText(const std::string& message) {
    const auto line = _line.lock();
    ASSERT_TRUE(line && line->isOpen()) << "The game is not connected.";
    line->send(message);
    nextFrame();
}

void OnlineTest::cutLink() {
    if (const auto line = _line.lock()) line->cut();
    nextFrame();
}

std::vector<Json> OnlineTest::sent(std::string_view command) const {
    std::vector<Json> parameters;
    for (const Json& message : _commands) {
        if (message["name"].text() == command) parameters.push_back(message["params"]);
    }
    return parameters;
}

bool OnlineTest::note(const Json& message) {
    if (message["op"].text() == "login") _ownId = message["user"].integer();
    if (message["op"].text() != "command") return !ignoredCommands.contains(message["op"].text());
    _commands.push_back(message);
    return !ignoredCommands.contains(message["name"].text());
}

} // namespace fennimar
