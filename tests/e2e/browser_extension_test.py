#!/usr/bin/python3
"""The companion extension in a real Chromium, talking to the real program.

Chromium and zelvaronix run as the unprivileged test user "zdmtest" (when
the tests run as root; as the current user otherwise) with a fresh HOME
under /tmp, Chromium under Xvfb with the extension loaded unpacked. The
running instance's own start-up writes the "chromium" host manifest into
HOME/.config/chromium/NativeMessagingHosts, which is the user-data folder
Chromium is given, so the manifest it finds is the program's.

The tests call the extension's menu handler in its service worker through
the DevTools protocol, the same function the context menu calls, and read
what arrived in the running instance's hand-off table.

usage: browser_extension_test.py PROGRAM EXTENSION_FOLDER
Exit code 77 (a skip for CTest) when Chromium, Xvfb or python3-websocket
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
EXTENSION = ""


def wait_until(condition, timeout, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(step)


def extension_id(manifest_path):
    with open(manifest_path, encoding="utf-8") as f:
        key = base64.b64decode(json.load(f)["key"])
    return "".join(chr(ord("a") + int(d, 16)) for d in hashlib.sha256(key).hexdigest()[:32])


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
        shutil.rmtree(self.path, ignore_errors=True)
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


class DevTools:
    """Runtime.evaluate in one DevTools target."""

    def __init__(self, ws_url):
        import websocket

        self.ws = websocket.create_connection(ws_url, timeout=30, suppress_origin=True)
        self.next_id = 0

    def evaluate(self, expression):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": "Runtime.evaluate",
                                 "params": {"expression": expression, "awaitPromise": True,
                                            "returnByValue": True}}))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") != self.next_id:
                continue
            result = reply.get("result", {})
            if "exceptionDetails" in result or "error" in reply:
                raise AssertionError("evaluation failed: %s" % json.dumps(reply)[:2000])
            return result["result"].get("value")

    def close(self):
        self.ws.close()


class ChromiumExtensionTest(unittest.TestCase):
    home = site = program = browser = worker = page = None

    @classmethod
    def setUpClass(cls):
        cls.ext_id = extension_id(os.path.join(EXTENSION, "manifest.json"))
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
        shutil.copytree(EXTENSION, extension)
        home.hand_over()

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

        cls.manifest = os.path.join(home.chromium_profile, "NativeMessagingHosts", HOST_FILE)
        with open(cls.manifest, encoding="utf-8") as f:
            host = json.load(f)
        if host["allowed_origins"] != ["chrome-extension://%s/" % cls.ext_id]:
            raise AssertionError("the host manifest allows %s" % host["allowed_origins"])

        cls.site = Site()
        cls.page_url = cls.site.url("/page.html")
        flags = [
            "--user-data-dir=" + home.chromium_profile,
            "--load-extension=" + extension,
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
        cls.browser = home.spawn(["xvfb-run", "-a", "dbus-run-session", "--", "chromium"] + flags + [cls.page_url],
                                 "chromium.log")

        port_file = os.path.join(home.chromium_profile, "DevToolsActivePort")

        def port():
            try:
                with open(port_file) as f:
                    return f.readline().strip()
            except OSError:
                return None

        devtools_port = wait_until(port, 30)
        if not devtools_port:
            raise AssertionError("Chromium did not open its DevTools port:\n" + home.log("chromium.log"))
        worker_url = "chrome-extension://%s/background.js" % cls.ext_id

        def targets():
            try:
                listed = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json" % devtools_port, timeout=5))
            except OSError:
                return None
            worker = [t for t in listed if t.get("type") == "service_worker" and t.get("url") == worker_url]
            page = [t for t in listed if t.get("type") == "page" and t.get("url") == cls.page_url]
            return (worker[0], page[0]) if worker and page else None

        found = wait_until(targets, 30, 0.3)
        if not found:
            raise AssertionError("no service worker of the extension or no page:\n" + home.log("chromium.log"))
        cls.worker = DevTools(found[0]["webSocketDebuggerUrl"])
        cls.page = DevTools(found[1]["webSocketDebuggerUrl"])
        loaded = wait_until(lambda: cls.page.evaluate("document.readyState") == "complete", 15)
        if not loaded:
            raise AssertionError("the page did not load")

    @classmethod
    def tearDownClass(cls):
        for devtools in (cls.worker, cls.page):
            if devtools:
                devtools.close()
        stop(cls.browser)
        stop(cls.program)
        if cls.site:
            cls.site.shutdown()
            cls.site.server_close()
        if cls.home:
            cls.home.remove()

    # ---- helpers ----------------------------------------------------------

    def click(self, info):
        """Calls the menu handler as the context menu does, for the page's tab."""
        return self.worker.evaluate(
            "(async () => { const [tab] = await chrome.tabs.query({url: %s});"
            " return handleMenuClick(Object.assign({frameId: 0, pageUrl: tab.url}, %s), tab); })()"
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
        user_agent = self.worker.evaluate("navigator.userAgent")
        self.assertIn("Chrome/", user_agent)
        link = self.site.url("/files/single.bin")
        before = len(self.rows())
        result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": link})
        self.assertEqual(result, {"ok": True, "links": 1})
        rows = self.new_rows(before, 1)
        self.assertEqual(len(rows), 1, rows)
        self.assertEqual(rows[0][:5], (link, self.page_url, user_agent, "Cookie: " + self.site.cookie, None))
        self.assert_handed_over(rows)
        time.sleep(0.5)
        self.assertEqual(len(self.rows()), before + 1, "one click, one row")

    def test_selection_hands_its_http_links_as_one_batch(self):
        self.page.evaluate(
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
        # The menu entry itself only appears on http(s) links.
        self.assertEqual(self.worker.evaluate("WEB_PAGES"), ["http://*/*", "https://*/*"])
        time.sleep(1)
        self.assertEqual(len(self.rows()), before)

    def test_missing_program_manifest_is_reported(self):
        before = len(self.rows())
        aside = self.manifest + ".aside"
        os.rename(self.manifest, aside)
        try:
            result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/single.bin")})
            notice = self.worker.evaluate(
                "(async () => ({badge: await chrome.action.getBadgeText({}),"
                " title: await chrome.action.getTitle({}),"
                " problem: (await chrome.storage.local.get('lastProblem')).lastProblem}))()")
        finally:
            os.rename(aside, self.manifest)
        self.assertFalse(result["ok"])
        self.assertIn("not installed, or not registered", result["error"])
        self.assertEqual(notice, {"badge": "!", "title": result["error"], "problem": result["error"]})
        self.assertEqual(len(self.rows()), before)
        # With the manifest back, the next hand-over works and clears the notice.
        result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/after.bin")})
        self.assertEqual(result, {"ok": True, "links": 1})
        self.assertEqual(self.worker.evaluate("chrome.action.getBadgeText({})"), "")
        self.new_rows(before, 1)


def missing_tools():
    missing = [tool for tool in ("chromium", "xvfb-run", "dbus-run-session", "xauth") if not shutil.which(tool)]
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
    global PROGRAM, EXTENSION
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    PROGRAM, EXTENSION = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    missing = missing_tools()
    if missing:
        print("missing: " + ", ".join(missing))
        return 1 if os.environ.get("CI") else SKIP
    program = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
