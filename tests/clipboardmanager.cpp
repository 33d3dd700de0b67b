// A clipboard manager of the tests' own, on the X server of $DISPLAY. It owns
// the CLIPBOARD_MANAGER selection, and when the owner of the clipboard asks it
// to keep the clipboard (converting CLIPBOARD_MANAGER to SAVE_TARGETS, as a
// program does on its way out) it fetches the clipboard's image/png, writes
// the bytes to FILE, answers the request and exits with 0.
//   clipboard-manager FILE     as above
//   clipboard-manager --stall  owns the selection but never answers
// It prints "ready" once it owns the selection.
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Owned = std::unique_ptr<T, FreeDeleter>;

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "clipboard-manager: %s\n", message.c_str());
    std::exit(1);
}

class Connection
{
public:
    Connection()
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c))
            fail("cannot connect to the X server");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_window = xcb_generate_id(m_c);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~Connection() { xcb_disconnect(m_c); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    xcb_connection_t *get() const { return m_c; }
    xcb_window_t window() const { return m_window; }

    xcb_atom_t atom(std::string_view name) const
    {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, name.size(), name.data()), nullptr));
        if (!reply)
            fail("cannot intern " + std::string(name));
        return reply->atom;
    }

    // The next event the predicate accepts; the others are of no interest
    // while one request is served.
    Owned<xcb_generic_event_t> waitFor(const std::function<bool(xcb_generic_event_t *)> &wanted)
    {
        xcb_flush(m_c);
        while (Owned<xcb_generic_event_t> event{xcb_wait_for_event(m_c)}) {
            if (wanted(event.get()))
                return event;
        }
        fail("the X server closed the connection");
    }

    // ICCCM: selections are taken at a real time stamp, which a property
    // change on our own window reports.
    xcb_timestamp_t serverTime()
    {
        const xcb_atom_t property = atom("WAVE_TIME");
        xcb_change_property(m_c, XCB_PROP_MODE_APPEND, m_window, property, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        const auto event = waitFor([&](xcb_generic_event_t *e) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(e);
            return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->atom == property;
        });
        return reinterpret_cast<xcb_property_notify_event_t *>(event.get())->time;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_window = XCB_NONE;
};

struct Value
{
    xcb_atom_t type = XCB_NONE;
    std::vector<std::uint8_t> bytes;
};

// The whole of a property on our window, which is then deleted.
Value takeProperty(Connection &x, xcb_atom_t property)
{
    Value value;
    std::uint32_t offset = 0; // in 32-bit units, as the request counts
    for (;;) {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(x.get(),
                                   xcb_get_property(x.get(), 0, x.window(), property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, 1 << 20),
                                   nullptr));
        if (!reply)
            fail("cannot read a property");
        value.type = reply->type;
        const auto *data = static_cast<const std::uint8_t *>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        value.bytes.insert(value.bytes.end(), data, data + length);
        if (reply->bytes_after == 0)
            break;
        offset += static_cast<std::uint32_t>(length) / 4;
    }
    xcb_delete_property(x.get(), x.window(), property);
    return value;
}

// CLIPBOARD converted to target, read whole, by INCR steps when the owner
// sends it so; nullopt when the owner refuses.
std::optional<Value> convert(Connection &x, xcb_atom_t target, xcb_timestamp_t time)
{
    const xcb_atom_t clipboard = x.atom("CLIPBOARD");
    const xcb_atom_t property = x.atom("WAVE_CLIPBOARD");
    const xcb_atom_t incr = x.atom("INCR");
    xcb_delete_property(x.get(), x.window(), property);
    xcb_convert_selection(x.get(), x.window(), clipboard, target, property, time);
    const auto event = x.waitFor([&](xcb_generic_event_t *e) {
        return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
               reinterpret_cast<xcb_selection_notify_event_t *>(e)->requestor == x.window();
    });
    if (reinterpret_cast<xcb_selection_notify_event_t *>(event.get())->property == XCB_NONE)
        return std::nullopt;

    Value value = takeProperty(x, property);
    if (value.type != incr)
        return value;
    // Deleting the INCR property asked for the first piece; each piece comes
    // as a new value of the property, and an empty one ends the transfer.
    value.bytes.clear();
    xcb_flush(x.get());
    for (;;) {
        x.waitFor([&](xcb_generic_event_t *e) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(e);
            return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                   notify->window == x.window() && notify->atom == property &&
                   notify->state == XCB_PROPERTY_NEW_VALUE;
        });
        Value piece = takeProperty(x, property);
        if (piece.bytes.empty())
            break;
        value.type = piece.type;
        value.bytes.insert(value.bytes.end(), piece.bytes.begin(), piece.bytes.end());
        xcb_flush(x.get());
    }
    return value;
}

bool saveImage(Connection &x, xcb_timestamp_t time, const char *path)
{
    const xcb_atom_t png = x.atom("image/png");
    const std::optional<Value> targets = convert(x, x.atom("TARGETS"), time);
    if (!targets || targets->type != XCB_ATOM_ATOM) {
        std::fputs("clipboard-manager: the clipboard's owner gave no TARGETS\n", stderr);
        return false;
    }
    std::vector<xcb_atom_t> atoms(targets->bytes.size() / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), targets->bytes.data(), atoms.size() * sizeof(xcb_atom_t));
    if (std::find(atoms.begin(), atoms.end(), png) == atoms.end()) {
        std::fputs("clipboard-manager: the clipboard offers no image/png\n", stderr);
        return false;
    }
    const std::optional<Value> image = convert(x, png, time);
    if (!image || image->bytes.empty()) {
        std::fputs("clipboard-manager: the clipboard's owner gave no image/png\n", stderr);
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(image->bytes.data()),
               static_cast<std::streamsize>(image->bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "clipboard-manager: cannot write %s\n", path);
        return false;
    }
    std::fprintf(stderr, "clipboard-manager: kept %zu bytes of image/png\n", image->bytes.size());
    return true;
}

void answer(Connection &x, const xcb_selection_request_event_t &request, bool done)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = done ? request.property : XCB_NONE;
    // The request carries 32 bytes, more than the structure holds.
    std::array<char, 32> event{};
    static_assert(sizeof notify <= event.size());
    std::memcpy(event.data(), &notify, sizeof notify);
    xcb_send_event(x.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.data());
    // A round trip: the server may drop what it has not yet read from a
    // client that leaves, and the answer must reach the requestor first.
    const Owned<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: clipboard-manager FILE | --stall\n", stderr);
        return 2;
    }
    const bool stall = std::string_view(argv[1]) == "--stall";

    Connection x;
    const xcb_atom_t manager = x.atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = x.atom("SAVE_TARGETS");
    xcb_set_selection_owner(x.get(), x.window(), manager, x.serverTime());
    const Owned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), manager), nullptr));
    if (!owner || owner->owner != x.window())
        fail("another program owns CLIPBOARD_MANAGER");
    std::puts("ready");
    std::fflush(stdout);

    for (;;) {
        const auto event = x.waitFor([&](xcb_generic_event_t *e) {
            const int type = e->response_type & 0x7f;
            return type == XCB_SELECTION_REQUEST || type == XCB_SELECTION_CLEAR;
        });
        if ((event->response_type & 0x7f) == XCB_SELECTION_CLEAR)
            fail("another program took CLIPBOARD_MANAGER");
        const auto request = *reinterpret_cast<xcb_selection_request_event_t *>(event.get());
        if (request.selection != manager || request.target != saveTargets) {
            answer(x, request, false);
            continue;
        }
        if (stall)
            continue;
        const bool saved = saveImage(x, request.time, argv[1]);
        answer(x, request, saved);
        return saved ? 0 : 1;
    }
}
