#!/usr/bin/python3
"""The companion extension in a real browser, talking to the real program.

The browser and zelvaronix run as the unprivileged test user "zdmtest" (when
the tests run as root; as the current user otherwise) with a fresh HOME
under /tmp, the browser under Xvfb. The running instance's own start-up
writes the host manifests: Chromium is given HOME/.config/chromium as its
user-data folder and Firefox reads HOME/.mozilla/native-messaging-hosts, so
the manifest each finds is the program's.

Chromium loads the extension unpacked and is driven through the DevTools
protocol, in the extension's service worker. Firefox installs it
temporarily through WebDriver BiDi, which reaches the background page from
an extension page. Either way the tests call the function the context menu
calls, and read what arrived in the running instance's hand-off table.

usage: browser_extension_test.py PROGRAM EXTENSION_BUILD chromium|firefox
(EXTENSION_BUILD holds the chromium/ and firefox/ folders of build.py.)
Exit code 77 (a skip for CTest) when the browser, Xvfb or python3-websocket
is missing outside CI.
"""

import base64
import fcntl
import hashlib
import http.server
import json
import os
import pwd
import secrets
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

SKIP = 77
HOST_FILE = "com.zelvaronix.zdmchromewrapper.json"
PROGRAM = ""
EXTENSIONS = {}


def wait_until(condition, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(step)


class Home:
    """A fresh home folder owned by the user that runs the program."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="zdm-ext-e2e-", dir="/tmp")
        if os.getuid() == 0:
            user = pwd.getpwnam("zdmtest")
            self.uid, self.gid = user.pw_uid, user.pw_gid
        else:
            self.uid, self.gid = os.getuid(), os.getgid()
        os.makedirs(os.path.join(self.path, ".config"))
        os.makedirs(os.path.join(self.path, "runtime"), mode=0o700)
        os.chmod(self.path, 0o755)
        self.hand_over()

    def hand_over(self):
        for root, dirs, files in os.walk(self.path):
            os.lchown(root, self.uid, self.gid)
            for name in dirs + files:
                os.lchown(os.path.join(root, name), self.uid, self.gid)

    @property
    def scratch(self):
        return os.path.join(self.path, ".config/zelvaronix_download_manager/zelvaronix_tmp")

    @property
    def lock_file(self):
        return "/tmp/zelvaronix_exec_" + os.path.basename(self.path) + ".lock"

    @property
    def chromium_profile(self):
        return os.path.join(self.path, ".config/chromium")

    def env(self):
        return {
            "HOME": self.path,
            "USER": pwd.getpwuid(self.uid).pw_name,
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "XDG_CONFIG_HOME": os.path.join(self.path, ".config"),
            "XDG_DATA_HOME": os.path.join(self.path, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.path, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.path, "runtime"),
            "LANG": "C.UTF-8",
        }

    def spawn(self, argv, log_name, extra_env=None):
        """Starts argv as the home's user, in a process group of its own."""
        uid, gid = self.uid, self.gid

        def drop():
            if os.getuid() == 0:
                os.setgroups([])
                os.setgid(gid)
                os.setuid(uid)

        env = self.env()
        env.update(extra_env or {})
        log = open(os.path.join(self.path, log_name), "wb")
        return subprocess.Popen(argv, env=env, cwd=self.path, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                preexec_fn=drop, start_new_session=True)

    def log(self, name):
        try:
            with open(os.path.join(self.path, name), "rb") as f:
                return f.read().decode("utf-8", "replace")[-4000:]
        except OSError:
            return ""

    def remove(self):
        # Processes of the browser that are still ending may write a last file.
        for _ in range(10):
            shutil.rmtree(self.path, ignore_errors=True)
            if not os.path.exists(self.path):
                break
            time.sleep(0.5)
        try:
            os.remove(self.lock_file)
        except OSError:
            pass


def stop(process):
    """Ends a process group that this test started, by its leader's PID."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout=5)


def lock_held(path):
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW)
    except OSError:
        return False
    try:
        fcntl.flock(fd, fcntl.LOCK_SH | fcntl.LOCK_NB)
        return False
    except OSError:
        return True
    finally:
        os.close(fd)


class Site(http.server.ThreadingHTTPServer):
    """A page with links that sets a session cookie, on 127.0.0.1."""

    def __init__(self):
        self.cookie = "zdmsession=" + secrets.token_hex(8)
        super().__init__(("127.0.0.1", 0), SiteHandler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server_address[1], path)


PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Files</title></head><body>
<p><a id="single" href="/files/single.bin">single</a></p>
<p id="region">Files: <a href="/files/one.iso">one</a>, <a href="mailto:someone@example.invalid">mail</a>,
<a href="/files/two.zip">two</a> and <a href="ftp://127.0.0.1/three.bin">three</a>.</p>
</body></html>
"""


class SiteHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = PAGE if self.path == "/page.html" else b"data"
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8" if self.path == "/page.html" else "text/plain")
        self.send_header("Content-Length", str(len(body)))
        if self.path == "/page.html":
            self.send_header("Set-Cookie", self.server.cookie + "; Path=/")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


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
    into the extension's service worker and into the page."""

    name = "chromium"
    user_agent_mark = "Chrome/"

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

    def host_manifest(self):
        return os.path.join(self.profile, "NativeMessagingHosts", HOST_FILE)

    def allowed(self, manifest):
        return manifest.get("allowed_origins") == ["chrome-extension://%s/" % self.extension_id]

    def start(self, page_url):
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
        stop(self.process)


class Firefox:
    """Debian's firefox-esr driven through WebDriver BiDi: the extension is
    installed temporarily, and the handler is reached from an extension page
    through the background page."""

    name = "firefox"
    user_agent_mark = "Firefox/"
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

    def host_manifest(self):
        return os.path.join(self.home.path, ".mozilla/native-messaging-hosts", HOST_FILE)

    def allowed(self, manifest):
        return self.addon_id in manifest.get("allowed_extensions", [])

    def start(self, page_url):
        os.makedirs(self.profile)
        prefs = {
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
        window = self._call("browsingContext.getTree", {"moz:scope": "chrome"})["contexts"][0]["context"]
        # Firefox leaves the host permissions of a Manifest V3 extension to
        # the user; this is the user allowing them in the add-on's settings.
        self._evaluate(window, """(async () => {
          const {ExtensionParent} = ChromeUtils.importESModule("resource://gre/modules/ExtensionParent.sys.mjs");
          const {ExtensionPermissions} = ChromeUtils.importESModule(
            "resource://gre/modules/ExtensionPermissions.sys.mjs");
          const extension = ExtensionParent.GlobalManager.getExtension(%s);
          await ExtensionPermissions.add(extension.id,
            {permissions: [], origins: extension.manifest.host_permissions}, extension);
          return true;
        })()""" % json.dumps(self.addon_id))
        # An extension page, opened from the browser's own window: remote
        # navigation to extension pages is refused.
        self._evaluate(window, "gBrowser.addTab(%s, {triggeringPrincipal: "
                               "Services.scriptSecurityManager.getSystemPrincipal()}) && true"
                       % json.dumps("moz-extension://%s/popup.html" % self.addon_uuid))

        def extension_page():
            for context in self._call("browsingContext.getTree", {})["contexts"]:
                if context["url"].startswith("moz-extension://"):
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
        stop(self.process)


def xvfb():
    """xvfb-run and a session bus; the display search starts at a random
    number, so that tests started together do not race for the same one."""
    return ["xvfb-run", "-a", "-n", str(100 + secrets.randbelow(800)), "dbus-run-session", "--"]


def free_port():
    import socket

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ExtensionTest:
    """The cases, for each browser (BROWSER is set by the subclass)."""

    BROWSER = None
    home = site = program = browser = None

    @classmethod
    def setUpClass(cls):
        cls.home = Home()
        try:
            cls.start()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def start(cls):
        home = cls.home
        # The extension where the browser's user can read it.
        extension = os.path.join(home.path, "extension")
        shutil.copytree(EXTENSIONS[cls.BROWSER.name], extension)
        home.hand_over()
        cls.browser = cls.BROWSER(home, extension)

        # The running instance; its start-up writes the browsers' manifests.
        cls.program = home.spawn([PROGRAM], "program.log", {"QT_QPA_PLATFORM": "offscreen"})

        def running():
            try:
                with open("/proc/%d/comm" % cls.program.pid) as f:
                    comm = f.read()
            except OSError:
                return False
            return lock_held(home.lock_file) and comm == "zelvaronixdm\n"

        if not wait_until(running, 30):
            raise AssertionError("the program did not become the running instance:\n" + home.log("program.log"))
        cls.manifest = cls.browser.host_manifest()
        with open(cls.manifest, encoding="utf-8") as f:
            host = json.load(f)
        if not cls.browser.allowed(host):
            raise AssertionError("the host manifest does not allow the extension: %s" % host)

        cls.site = Site()
        cls.page_url = cls.site.url("/page.html")
        cls.browser.start(cls.page_url)
        if not wait_until(lambda: cls.browser.in_page("document.readyState") == "complete", 15):
            raise AssertionError("the page did not load")

    @classmethod
    def tearDownClass(cls):
        if cls.browser:
            cls.browser.stop()
        stop(cls.program)
        if cls.site:
            cls.site.shutdown()
            cls.site.server_close()
        if cls.home:
            cls.home.remove()

    # ---- helpers ----------------------------------------------------------

    def click(self, info):
        """Calls the menu handler as the context menu does, for the page's tab."""
        return self.browser.in_extension(
            "const tab = (await api.tabs.query({})).find((t) => t.url === %s);"
            " return handler(Object.assign({frameId: 0, pageUrl: tab.url}, %s), tab);"
            % (json.dumps(self.page_url), json.dumps(info)))

    def rows(self):
        path = os.path.join(self.home.scratch, "plugins.db")
        if not os.path.exists(path):
            return []
        db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5)
        try:
            return db.execute("SELECT link, referer, user_agent, header, out, status FROM plugins_db_table "
                              "ORDER BY ID").fetchall()
        finally:
            db.close()

    def new_rows(self, before, count):
        found = wait_until(lambda: len(self.rows()) >= before + count, 15)
        rows = self.rows()
        self.assertTrue(found, "expected %d new rows, table: %s" % (count, rows))
        return rows[before:]

    def assert_handed_over(self, rows):
        # The marker tells the running instance; once its window has taken
        # the rows they are marked "old" and the marker is gone.
        marker = os.path.join(self.home.scratch, "zelvaronix-plugin-ready")
        self.assertTrue(os.path.exists(marker) or all(row[5] == "old" for row in rows), rows)

    # ---- tests ------------------------------------------------------------

    def test_link_goes_over_with_referrer_user_agent_and_cookie(self):
        user_agent = self.browser.in_extension("return navigator.userAgent;")
        self.assertIn(self.browser.user_agent_mark, user_agent)
        link = self.site.url("/files/single.bin")
        before = len(self.rows())
        result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": link})
        self.assertEqual(result, {"ok": True, "links": 1})
        rows = self.new_rows(before, 1)
        self.assertEqual(len(rows), 1, rows)
        self.assertEqual(rows[0][:5], (link, self.page_url, user_agent, "Cookie: " + self.site.cookie, ""))
        self.assert_handed_over(rows)
        time.sleep(0.5)
        self.assertEqual(len(self.rows()), before + 1, "one click, one row")

    def test_selection_hands_its_http_links_as_one_batch(self):
        self.browser.in_page(
            "(() => { const range = document.createRange();"
            " range.selectNodeContents(document.getElementById('region'));"
            " const selection = getSelection(); selection.removeAllRanges(); selection.addRange(range);"
            " return selection.toString(); })()")
        before = len(self.rows())
        result = self.click({"menuItemId": "zelvaronix-selection", "selectionText": "Files"})
        # One message with both links; the mail and ftp links are not offered.
        self.assertEqual(result, {"ok": True, "links": 2})
        rows = self.new_rows(before, 2)
        self.assertEqual([row[0] for row in rows], [self.site.url("/files/one.iso"), self.site.url("/files/two.zip")])
        for row in rows:
            self.assertEqual(row[1], self.page_url)
            self.assertEqual(row[3], "Cookie: " + self.site.cookie)
        self.assert_handed_over(rows)

    def test_media_entry_hands_the_page(self):
        before = len(self.rows())
        result = self.click({"menuItemId": "zelvaronix-media"})
        self.assertEqual(result, {"ok": True, "links": 1})
        rows = self.new_rows(before, 1)
        self.assertEqual(rows[0][0], self.page_url)
        self.assertEqual(rows[0][3], "Cookie: " + self.site.cookie)

    def test_link_that_is_not_http_is_not_offered(self):
        before = len(self.rows())
        for link in ("mailto:someone@example.invalid", "ftp://127.0.0.1/three.bin", "javascript:void(0)"):
            result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": link})
            self.assertFalse(result["ok"], link)
            self.assertIn("no http or https link", result["error"])
        time.sleep(1)
        self.assertEqual(len(self.rows()), before)

    def test_missing_program_manifest_is_reported(self):
        before = len(self.rows())
        aside = self.manifest + ".aside"
        os.rename(self.manifest, aside)
        try:
            result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/single.bin")})
            notice = self.browser.in_extension(
                "return {badge: await api.action.getBadgeText({}), title: await api.action.getTitle({}),"
                " problem: (await api.storage.local.get('lastProblem')).lastProblem};")
        finally:
            os.rename(aside, self.manifest)
        self.assertFalse(result["ok"])
        self.assertIn("not installed, or not registered", result["error"])
        self.assertEqual(notice, {"badge": "!", "title": result["error"], "problem": result["error"]})
        self.assertEqual(len(self.rows()), before)
        # With the manifest back, the next hand-over works and clears the notice.
        result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/after.bin")})
        self.assertEqual(result, {"ok": True, "links": 1})
        self.assertEqual(self.browser.in_extension("return api.action.getBadgeText({});"), "")
        self.new_rows(before, 1)


class ChromiumExtensionTest(ExtensionTest, unittest.TestCase):
    BROWSER = Chromium


class FirefoxExtensionTest(ExtensionTest, unittest.TestCase):
    BROWSER = Firefox


BROWSERS = {"chromium": (ChromiumExtensionTest, "chromium"), "firefox": (FirefoxExtensionTest, "firefox-esr")}


def missing_tools(browser):
    tools = (BROWSERS[browser][1], "xvfb-run", "dbus-run-session", "xauth")
    missing = [tool for tool in tools if not shutil.which(tool)]
    try:
        import websocket  # noqa: F401
    except ImportError:
        missing.append("python3-websocket")
    if os.getuid() == 0:
        try:
            pwd.getpwnam("zdmtest")
        except KeyError:
            missing.append("the user zdmtest (see setup.sh)")
    return missing


def main():
    global PROGRAM
    if len(sys.argv) != 4 or sys.argv[3] not in BROWSERS:
        print(__doc__)
        return 2
    PROGRAM = os.path.abspath(sys.argv[1])
    browser = sys.argv[3]
    EXTENSIONS[browser] = os.path.join(os.path.abspath(sys.argv[2]), browser)
    missing = missing_tools(browser)
    if missing:
        print("missing: " + ", ".join(missing))
        return 1 if os.environ.get("CI") else SKIP
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(BROWSERS[browser][0])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
