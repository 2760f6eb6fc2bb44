"""The browsers of the extension tests, each driven through its remote protocol.

Chromium loads the extension unpacked and is driven through the DevTools
protocol, in the extension's service worker and in the page. Firefox
installs it temporarily through WebDriver BiDi, which reaches the background
page from an extension page. `in_extension(body)` runs `body` in the
extension, where `handler` is the function its context menu calls.
Both run as the home's user under Xvfb with a session bus of their own.
"""

import base64
import hashlib
import json
import os
import secrets
import sys
import urllib.request

from program_home import end_group, wait_until

HOST_FILE = "com.zelvaronix.zdmchromewrapper.json"


class Socket:
    """A JSON-over-WebSocket connection that answers calls by their id."""

    def __init__(self, url, timeout=30):
        import websocket

        self.ws = websocket.create_connection(url, timeout=timeout, suppress_origin=True)
        self.next_id = 0

    def call(self, method, params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                return reply

    def close(self):
        self.ws.close()


# Runs in the extension: `api` is its browser API, `handler` the function its
# context menu calls. The value of BODY is handed back as JSON.
EXTENSION_SCRIPT = """(async () => {
  const api = globalThis.browser ?? globalThis.chrome;
  const handler = %s;
  const value = await (async () => { %s })();
  return JSON.stringify(value === undefined ? null : value);
})()"""


class Chromium:
    """Debian's chromium with the extension loaded unpacked; DevTools protocol
    into the extension's service worker and into the page. Its own downloads
    go to `download_folder` without a question."""

    name = "chromium"
    user_agent_mark = "Chrome/"
    # An extension loaded from the command line is left without its service
    # worker once it is allowed in incognito windows (Chromium reloads it for
    # that), so its private-window cases pass the handler a tab marked
    # private instead of opening a real incognito window.
    opens_private_windows = False

    def __init__(self, home, extension):
        self.home = home
        self.extension = extension
        with open(os.path.join(extension, "manifest.json"), encoding="utf-8") as f:
            key = base64.b64decode(json.load(f)["key"])
        self.extension_id = "".join(chr(ord("a") + int(d, 16)) for d in hashlib.sha256(key).hexdigest()[:32])
        self.process = self.worker = self.tab = self.extension_page = None
        self.worker_id = None

    @property
    def profile(self):
        return os.path.join(self.home.path, ".config/chromium")

    @property
    def download_folder(self):
        return os.path.join(self.home.path, "browser-downloads")

    def _prepare_profile(self):
        # The user has allowed the optional "downloads" permission (the popup
        # asks for it; an unpacked extension cannot be granted it from here),
        # saves downloads without being asked and lets a page start several.
        manifest_path = os.path.join(self.extension, "manifest.json")
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.load(f)
        manifest["optional_permissions"].remove("downloads")
        manifest["permissions"].append("downloads")
        with open(manifest_path, "w", encoding="utf-8") as f:
            json.dump(manifest, f)
        os.makedirs(os.path.join(self.profile, "Default"), exist_ok=True)
        os.makedirs(self.download_folder, exist_ok=True)
        preferences = {
            "download": {"default_directory": self.download_folder, "prompt_for_download": False,
                         "directory_upgrade": True},
            "profile": {"default_content_setting_values": {"automatic_downloads": 1}},
        }
        with open(os.path.join(self.profile, "Default", "Preferences"), "w", encoding="utf-8") as f:
            json.dump(preferences, f)
        self.home.hand_over()

    def host_manifest(self):
        return os.path.join(self.profile, "NativeMessagingHosts", HOST_FILE)

    def allowed(self, manifest):
        return manifest.get("allowed_origins") == ["chrome-extension://%s/" % self.extension_id]

    @staticmethod
    def other_extension_allowed():
        """The part of a host manifest that allows another extension only."""
        return {"allowed_origins": ["chrome-extension://%s/" % ("a" * 32)]}

    def start(self, page_url):
        self._prepare_profile()
        flags = [
            "--user-data-dir=" + self.profile,
            "--load-extension=" + self.extension,
            "--disable-features=DisableLoadExtensionCommandLineSwitch",
            "--remote-debugging-port=0",
            "--remote-debugging-address=127.0.0.1",
            "--no-first-run",
            "--no-default-browser-check",
            "--password-store=basic",
            "--disable-gpu",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-pings",
        ]
        if os.environ.get("ZDM_CHROMIUM_NO_SANDBOX") == "1":
            flags.append("--no-sandbox")
        self.process = self.home.spawn(xvfb() + ["chromium"] + flags + [page_url],
                                       "chromium.log")
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port():
            try:
                with open(port_file) as f:
                    return f.readline().strip()
            except OSError:
                return None

        devtools_port = wait_until(port, 30)
        if not devtools_port:
            raise AssertionError("Chromium did not open its DevTools port:\n" + self.home.log("chromium.log"))
        self.devtools = "http://127.0.0.1:%s" % devtools_port
        self.worker_url = "chrome-extension://%s/background.js" % self.extension_id

        def page():
            found = [t for t in self._targets() if t.get("type") == "page" and t.get("url") == page_url]
            return found[0] if found else None

        target = wait_until(page, 30, 0.3)
        if not target:
            raise AssertionError("the page did not open:\n" + self.home.log("chromium.log"))
        self.tab = Socket(target["webSocketDebuggerUrl"])
        # The worker is used once it is active: its script has run and it
        # has been installed.
        self._wake_worker()
        if not self._worker_socket():
            raise AssertionError("the extension's service worker did not start:\n" + self.home.log("chromium.log"))

    def _targets(self):
        try:
            return json.load(urllib.request.urlopen(self.devtools + "/json", timeout=5))
        except OSError:
            return []

    def _worker_socket(self):
        """A connection to the extension's service worker, started first when
        Chromium has stopped it (it may, at any time, when it is idle)."""
        def listed():
            found = [t for t in self._targets() if t.get("type") == "service_worker" and t.get("url") == self.worker_url]
            return found[0] if found else None

        target = wait_until(listed, 5, 0.2)
        if not target:
            self._wake_worker()
            target = wait_until(listed, 15, 0.2)
        if not target:
            return None
        if self.worker is None or self.worker_id != target["id"]:
            if self.worker:
                self.worker.close()
            self.worker = Socket(target["webSocketDebuggerUrl"], timeout=15)
            self.worker_id = target["id"]
        return self.worker

    def _wake_worker(self):
        """Starts the stopped service worker with a message from an extension
        page; a page of a renderer that died is replaced by a new one."""
        for fresh in (False, True):
            try:
                if fresh or self.extension_page is None:
                    if self.extension_page:
                        self.extension_page.close()
                    request = urllib.request.Request(
                        self.devtools + "/json/new?chrome-extension://%s/popup.html" % self.extension_id,
                        method="PUT")
                    target = json.load(urllib.request.urlopen(request, timeout=10))
                    self.extension_page = Socket(target["webSocketDebuggerUrl"], timeout=10)
                    wait_until(lambda: self._evaluate(self.extension_page, "document.readyState") == "complete",
                               10, 0.2)
                self._evaluate(self.extension_page,
                               "navigator.serviceWorker.ready.then((r) => { r.active.postMessage('wake'); return true; })")
                return
            except Exception as error:
                print("waking the service worker failed: %s" % error, file=sys.stderr)

    def _evaluate(self, socket, expression):
        reply = socket.call("Runtime.evaluate",
                            {"expression": expression, "awaitPromise": True, "returnByValue": True})
        result = reply.get("result", {})
        if "error" in reply or "exceptionDetails" in result:
            raise AssertionError("evaluation failed: %s" % json.dumps(reply)[:2000])
        return result["result"].get("value")

    def in_extension(self, body):
        import websocket

        expression = EXTENSION_SCRIPT % ("handleMenuClick", body)
        for attempt in range(2):
            worker = self._worker_socket()
            if worker is None:
                raise AssertionError("the extension's service worker cannot be started; targets: %s\n%s"
                                     % ([(t.get("type"), t.get("url")) for t in self._targets()],
                                        self.home.log("chromium.log")))
            try:
                return json.loads(self._evaluate(worker, expression))
            except (websocket.WebSocketException, OSError):
                # The worker was stopped under the call: start it again.
                if attempt == 1:
                    raise
                self.worker.close()
                self.worker = None

    def in_page(self, expression):
        return self._evaluate(self.tab, expression)

    def stop(self):
        for socket in (self.worker, self.tab, self.extension_page):
            if socket:
                try:
                    socket.close()
                except Exception:
                    pass
        end_group(self.process)


class Firefox:
    """Debian's firefox-esr driven through WebDriver BiDi: the extension is
    installed temporarily, and the handler is reached from an extension page
    through the background page."""

    name = "firefox"
    user_agent_mark = "Firefox/"
    opens_private_windows = True
    addon_id = "com.zelvaronix.zdmchromewrapper@zelvaronix.org"
    addon_uuid = "5a1d0c3e-7e0f-4f43-9a77-0d7f6b1c2e11"

    def __init__(self, home, extension):
        self.home = home
        self.extension = extension
        self.process = self.bidi = None
        self.page_context = self.extension_context = None

    @property
    def profile(self):
        return os.path.join(self.home.path, "firefox-profile")

    @property
    def download_folder(self):
        return os.path.join(self.home.path, "browser-downloads")

    def host_manifest(self):
        return os.path.join(self.home.path, ".mozilla/native-messaging-hosts", HOST_FILE)

    def allowed(self, manifest):
        return self.addon_id in manifest.get("allowed_extensions", [])

    @staticmethod
    def other_extension_allowed():
        """The part of a host manifest that allows another extension only."""
        return {"allowed_extensions": ["someone-else@zelvaronix.invalid"]}

    def start(self, page_url):
        os.makedirs(self.profile)
        os.makedirs(self.download_folder, exist_ok=True)
        prefs = {
            # Downloads are saved into the download folder without a question.
            "browser.download.dir": self.download_folder,
            "browser.download.folderList": 2,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            # A fixed internal address for the extension's pages.
            "extensions.webextensions.uuids": json.dumps({self.addon_id: self.addon_uuid}),
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
        }
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in prefs.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.home.hand_over()
        port = free_port()
        self.process = self.home.spawn(
            xvfb() + ["firefox-esr", "--profile", self.profile, "--no-remote",
             "--remote-debugging-port", str(port), "--remote-allow-system-access", "about:blank"],
            "firefox.log")

        def connect():
            try:
                return Socket("ws://127.0.0.1:%d/session" % port)
            except Exception:
                return None

        self.bidi = wait_until(connect, 30, 0.3)
        if not self.bidi:
            raise AssertionError("Firefox did not open its remote port:\n" + self.home.log("firefox.log"))
        self._call("session.new", {"capabilities": {}})
        self._call("webExtension.install", {"extensionData": {"type": "path", "path": self.extension}})
        contexts = self._call("browsingContext.getTree", {})["contexts"]
        self.page_context = contexts[0]["context"]
        self._call("browsingContext.navigate", {"context": self.page_context, "url": page_url, "wait": "complete"})
        self.chrome_context = window = self._call("browsingContext.getTree",
                                                  {"moz:scope": "chrome"})["contexts"][0]["context"]
        # Firefox leaves the host permissions of a Manifest V3 extension to
        # the user; this is the user allowing them in the add-on's settings.
        self._evaluate(window, """(async () => {
          const {ExtensionParent} = ChromeUtils.importESModule("resource://gre/modules/ExtensionParent.sys.mjs");
          const {ExtensionPermissions} = ChromeUtils.importESModule(
            "resource://gre/modules/ExtensionPermissions.sys.mjs");
          const extension = ExtensionParent.GlobalManager.getExtension(%s);
          await ExtensionPermissions.add(extension.id,
            {permissions: [], origins: extension.manifest.host_permissions}, extension);
          // And the optional "downloads" permission, as the popup asks for it.
          await ExtensionPermissions.add(extension.id, {permissions: ["downloads"], origins: []}, extension);
          return true;
        })()""" % json.dumps(self.addon_id))
        self._open_extension_page()

    def _open_extension_page(self):
        """An extension page, opened from the browser's own window (remote
        navigation to extension pages is refused), once the background runs."""
        self._evaluate(self.chrome_context, "gBrowser.addTab(%s, {triggeringPrincipal: "
                                            "Services.scriptSecurityManager.getSystemPrincipal()}) && true"
                       % json.dumps("moz-extension://%s/popup.html" % self.addon_uuid))

        old = self.extension_context  # the page of the extension before a reload

        def extension_page():
            for context in self._call("browsingContext.getTree", {})["contexts"]:
                if context["url"].startswith("moz-extension://") and context["context"] != old:
                    return context["context"]
            return None

        self.extension_context = wait_until(extension_page, 15, 0.2)
        if not self.extension_context:
            raise AssertionError("the extension page did not open")

        def background_ready():
            try:
                return self._evaluate(self.extension_context, "(async () => { const page = await "
                                      "browser.runtime.getBackgroundPage();"
                                      " return typeof page?.handleMenuClick === 'function'; })()")
            except AssertionError:
                return False

        if not wait_until(background_ready, 15, 0.2):
            raise AssertionError("the extension's background did not start:\n" + self.home.log("firefox.log"))

    def allow_in_private_windows(self):
        """The user allows the extension in private windows, in its add-on
        settings; Firefox then reloads it."""
        reloaded = self._evaluate(self.chrome_context, """(async () => {
          const {ExtensionParent} = ChromeUtils.importESModule("resource://gre/modules/ExtensionParent.sys.mjs");
          const {ExtensionPermissions} = ChromeUtils.importESModule(
            "resource://gre/modules/ExtensionPermissions.sys.mjs");
          const {AddonManager} = ChromeUtils.importESModule("resource://gre/modules/AddonManager.sys.mjs");
          const extension = ExtensionParent.GlobalManager.getExtension(%s);
          if (extension.privateBrowsingAllowed) return false;
          await ExtensionPermissions.add(extension.id,
            {permissions: ["internal:privateBrowsingAllowed"], origins: []}, extension);
          await (await AddonManager.getAddonByID(extension.id)).reload();
          return true;
        })()""" % json.dumps(self.addon_id))
        if reloaded:
            self._open_extension_page()

    def _call(self, method, params):
        reply = self.bidi.call(method, params)
        if reply.get("type") != "success":
            raise AssertionError("%s failed: %s" % (method, json.dumps(reply)[:2000]))
        return reply["result"]

    def _evaluate(self, context, expression):
        result = self._call("script.evaluate", {"expression": expression, "target": {"context": context},
                                                 "awaitPromise": True, "resultOwnership": "none"})
        if result.get("type") != "success":
            raise AssertionError("evaluation failed: %s" % json.dumps(result)[:2000])
        return result["result"].get("value")

    def in_extension(self, body):
        handler = "(await api.runtime.getBackgroundPage()).handleMenuClick"
        return json.loads(self._evaluate(self.extension_context, EXTENSION_SCRIPT % (handler, body)))

    def in_page(self, expression):
        return self._evaluate(self.page_context, expression)

    def stop(self):
        if self.bidi:
            self.bidi.close()
        end_group(self.process)


def xvfb():
    """xvfb-run and a session bus; the display search starts at a random
    number, so that tests started together do not race for the same one."""
    return ["xvfb-run", "-a", "-n", str(100 + secrets.randbelow(800)), "dbus-run-session", "--"]


def free_port():
    import socket

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]
