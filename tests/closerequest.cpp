// A Weston module for the tests: asks every desktop window to close
// (xdg_toplevel.close) once it is on screen, as a window list's "Close" or a
// session logging out would, and writes to Weston's log what the compositor
// knew the window by. Load it with weston --modules=/path/to/it.so.
//
// Weston calls back into C; nothing here throws or outlives the compositor.

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <cstddef>
#include <set>

namespace {

constexpr int PollMs = 50;

struct CloseRequest
{
    weston_compositor *compositor = nullptr;
    wl_event_source *timer = nullptr;
    wl_listener destroyed{};
    std::set<weston_desktop_surface *> asked;
};

// Weston loads a module once, so one request serves the whole run.
CloseRequest *theRequest = nullptr;

weston_view *viewOf(wl_list *link)
{
    return reinterpret_cast<weston_view *>(reinterpret_cast<char *>(link) -
                                           offsetof(weston_view, link));
}

const char *orNone(const char *text)
{
    return text != nullptr ? text : "(none)";
}

// The compositor's list of views is the one it last painted, so a window
// found there is one the user could see.
int askShownWindows(void *data)
{
    auto *request = static_cast<CloseRequest *>(data);
    std::set<weston_desktop_surface *> shown;
    wl_list *views = &request->compositor->view_list;
    for (wl_list *link = views->next; link != views; link = link->next) {
        weston_surface *surface = viewOf(link)->surface;
        if (!weston_surface_is_desktop_surface(surface) || !weston_surface_is_mapped(surface))
            continue;
        weston_desktop_surface *window = weston_surface_get_desktop_surface(surface);
        shown.insert(window);
        if (!request->asked.insert(window).second)
            continue;
        weston_log("wave-close-request: asking app id \"%s\" title \"%s\" to close\n",
                   orNone(weston_desktop_surface_get_app_id(window)),
                   orNone(weston_desktop_surface_get_title(window)));
        weston_desktop_surface_close(window);
    }
    // Forget windows that are gone, so a later window that happens to get the
    // same address is asked too.
    std::erase_if(request->asked,
                  [&shown](weston_desktop_surface *window) { return !shown.contains(window); });
    wl_event_source_timer_update(request->timer, PollMs);
    return 0;
}

void compositorDestroyed(wl_listener *listener, void * /*data*/)
{
    wl_list_remove(&listener->link);
    wl_event_source_remove(theRequest->timer);
    delete theRequest;
    theRequest = nullptr;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor *compositor, int * /*argc*/,
                                         char * /*argv*/[])
{
    if (theRequest != nullptr)
        return 0;
    auto *request = new CloseRequest;
    request->compositor = compositor;
    request->timer = wl_event_loop_add_timer(wl_display_get_event_loop(compositor->wl_display),
                                             askShownWindows, request);
    if (request->timer == nullptr) {
        delete request;
        return -1;
    }
    theRequest = request;
    request->destroyed.notify = compositorDestroyed;
    wl_signal_add(&compositor->destroy_signal, &request->destroyed);
    wl_event_source_timer_update(request->timer, PollMs);
    weston_log("wave-close-request: loaded\n");
    return 0;
}
