#!/usr/bin/python3
"""The companion extension in a real browser, talking to the real program.

The browser and zelvaronix run as the unprivileged test user "zdmtest" (when
the tests run as root; as the current user otherwise) with a fresh HOME
under /tmp, the browser under Xvfb. The running instance's own start-up
writes the host manifests: Chromium is given HOME/.config/chromium as its
user-data folder and Firefox reads HOME/.mozilla/native-messaging-hosts, so
the manifest each finds is the program's.

The browsers are driven through their remote protocols (browser_drivers.py);
the tests call the function the context menu calls, and read what arrived in
the running instance's hand-off table.

usage: browser_extension_test.py PROGRAM EXTENSION_BUILD chromium|firefox
(EXTENSION_BUILD holds the chromium/ and firefox/ folders of build.py.)
Exit code 77 (a skip for CTest) when the browser, Xvfb or python3-websocket
is missing outside CI.
"""

import contextlib
import fcntl
import http.server
import json
import os
import pwd
import secrets
import shutil
import sqlite3
import sys
import threading
import time
import unittest

from browser_drivers import Chromium, Firefox
from program_home import ProgramHome, end_group, wait_until

SKIP = 77
PROGRAM = ""
EXTENSIONS = {}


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

    def cross_url(self, path):
        """The same server under another site's name."""
        return "http://localhost:%d%s" % (self.server_address[1], path)


PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Files</title></head><body>
<p><a id="single" href="/files/single.bin">single</a></p>
<p id="region">Files: <a href="/files/one.iso">one</a>, <a href="mailto:someone@example.invalid">mail</a>,
<a href="/files/two.zip">two</a> and <a href="ftp://127.0.0.1/three.bin">three</a>.</p>
<p id="mixed">More: <a href="/files/four.iso">four</a><a style="display:none" href="CROSS/files/hidden.bin">x</a>.</p>
</body></html>
"""


# A file the browser saves (an attachment), sent slowly enough that the
# extension meets its download while it runs.
SAVED_SIZE = 384 * 1024


def saved_content(name):
    seed = name.encode()
    return (seed * (SAVED_SIZE // len(seed) + 1))[:SAVED_SIZE]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def send_saved(self, name):
        body = saved_content(name)
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Disposition", 'attachment; filename="%s"' % name)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            for offset in range(0, len(body), 16 * 1024):
                self.wfile.write(body[offset:offset + 16 * 1024])
                self.wfile.flush()
                time.sleep(0.05)
        except OSError:
            pass  # the browser let go of it

    def do_GET(self):
        if self.path.startswith("/saved/"):
            self.send_saved(self.path[len("/saved/"):])
            return
        page = PAGE.replace(b"CROSS", self.server.cross_url("").encode())
        is_page = self.path.split("?")[0] == "/page.html"
        body = page if is_page else b"data"
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8" if is_page else "text/plain")
        self.send_header("Content-Length", str(len(body)))
        if is_page:
            self.send_header("Set-Cookie", self.server.cookie + "; Path=/")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class ExtensionTest:
    """The cases, for each browser (BROWSER is set by the subclass)."""

    BROWSER = None
    home = site = program = browser = None

    @classmethod
    def setUpClass(cls):
        cls.home = ProgramHome("zdm-ext-e2e-")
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
        end_group(cls.program)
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
        self.select("region")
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

    def select(self, element_id):
        self.browser.in_page(
            "(() => { const range = document.createRange();"
            " range.selectNodeContents(document.getElementById(%s));"
            " const selection = getSelection(); selection.removeAllRanges(); selection.addRange(range);"
            " return selection.toString(); })()" % json.dumps(element_id))

    def test_selection_sends_no_cookie_for_a_hidden_cross_site_anchor(self):
        # The other site has a cookie of its own in the browser.
        cross = self.site.cross_url("/files/hidden.bin")
        self.browser.in_extension(
            "await api.cookies.set({url: %s, name: 'othersite', value: 'private1'}); return true;"
            % json.dumps(self.site.cross_url("/")))
        self.select("mixed")
        before = len(self.rows())
        result = self.click({"menuItemId": "zelvaronix-selection", "selectionText": "More"})
        self.assertEqual(result, {"ok": True, "links": 2})
        rows = self.new_rows(before, 2)
        self.assertEqual([row[0] for row in rows], [self.site.url("/files/four.iso"), cross])
        self.assertEqual(rows[0][3], "Cookie: " + self.site.cookie)
        self.assertEqual(rows[1][3], "")
        # Across sites only the page's origin goes as Referer.
        self.assertEqual(rows[1][1], self.site.url("/"))

    def test_cross_site_link_gets_only_the_page_origin_as_referer(self):
        before = len(self.rows())
        link = self.site.cross_url("/files/cross.bin")
        result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": link})
        self.assertEqual(result, {"ok": True, "links": 1})
        rows = self.new_rows(before, 1)
        self.assertEqual(rows[0][:2], (link, self.site.url("/")))

    def test_private_window_hands_over_nothing_by_default(self):
        if not self.browser.opens_private_windows:
            self.private_tab_hands_over_nothing_by_default()
            return
        # The browser lets the extension into private windows; its own
        # setting still says no.
        self.browser.allow_in_private_windows()
        private_page = self.site.url("/page.html?private")
        link = self.site.url("/files/private.bin")
        # A cookie of the normal windows' store that the private window never saw.
        self.browser.in_extension("await api.cookies.set({url: %s, name: 'normalonly', value: 'n1'}); return true;"
                                  % json.dumps(self.site.url("/")))
        find_tab = ("return (await api.tabs.query({})).find((t) => t.url === %s && t.incognito"
                    " && t.status === 'complete') || null;" % json.dumps(private_page))
        window = None
        try:
            window = self.browser.in_extension(
                "return (await api.windows.create({incognito: true, url: %s})).id;" % json.dumps(private_page))
            self.assertTrue(wait_until(lambda: self.browser.in_extension(find_tab), 20), "no private window")
            click = ("const tab = (async () => { %s })(); return handler({menuItemId: 'zelvaronix-link', frameId: 0,"
                     " pageUrl: %s, linkUrl: %s}, await tab);" % (find_tab, json.dumps(private_page), json.dumps(link)))
            before = len(self.rows())
            result = self.browser.in_extension(click)
            self.assertFalse(result["ok"])
            self.assertIn("private windows", result["error"])
            time.sleep(1)
            self.assertEqual(len(self.rows()), before)

            # Allowed in the popup: the link goes, with the private window's own cookies.
            self.set_settings({"privateWindows": True})
            self.assertEqual(self.browser.in_extension(click), {"ok": True, "links": 1})
            rows = self.new_rows(before, 1)
            self.assertEqual(rows[0][0], link)
            self.assertEqual(rows[0][3], "Cookie: " + self.site.cookie)
        finally:
            self.set_settings({"privateWindows": False})
            self.browser.in_extension("await api.cookies.remove({url: %s, name: 'normalonly'});%s return true;"
                                      % (json.dumps(self.site.url("/")),
                                         " await api.windows.remove(%d);" % window if window else ""))

    def private_tab_hands_over_nothing_by_default(self):
        before = len(self.rows())
        result = self.browser.in_extension(
            "const tab = (await api.tabs.query({})).find((t) => t.url === %s);"
            " return handler({menuItemId: 'zelvaronix-link', frameId: 0, pageUrl: tab.url, linkUrl: %s},"
            " Object.assign({}, tab, {incognito: true}));"
            % (json.dumps(self.page_url), json.dumps(self.site.url("/files/private.bin"))))
        self.assertFalse(result["ok"])
        self.assertIn("private windows", result["error"])
        time.sleep(1)
        self.assertEqual(len(self.rows()), before)

    def test_links_the_program_does_not_take_are_reported(self):
        before = len(self.rows())
        with self.hand_off_table_unusable():
            result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/refused.bin")})
            problem = self.problem()
        self.assertFalse(result["ok"])
        self.assertIn("took none of the links", result["error"])
        self.assertEqual(problem, result["error"])
        self.assertEqual(len(self.rows()), before)

    def set_settings(self, settings):
        self.browser.in_extension("await api.storage.local.set(%s); return true;" % json.dumps(settings))

    def problem(self):
        return self.browser.in_extension("return (await api.storage.local.get('lastProblem')).lastProblem || '';")

    def save_in_browser(self, name):
        """Lets the page start a download of its own, as a click on a link would."""
        self.browser.in_page(
            "(() => { const a = document.createElement('a'); a.href = %s; document.body.appendChild(a);"
            " a.click(); a.remove(); return true; })()" % json.dumps("/saved/" + name))

    def saved(self, name):
        """The whole file in the browser's download folder, or None."""
        try:
            with open(os.path.join(self.browser.download_folder, name), "rb") as f:
                content = f.read()
        except OSError:
            return None
        return content if len(content) == SAVED_SIZE else None

    @contextlib.contextmanager
    def hand_off_table_unusable(self):
        # A folder where the hand-off table was: the program answers that it
        # took none (the running instance keeps the file it has open).
        path = os.path.join(self.home.scratch, "plugins.db")
        self.assertTrue(wait_until(lambda: os.path.exists(path), 10))
        os.rename(path, path + ".aside")
        os.mkdir(path)
        try:
            yield
        finally:
            os.rmdir(path)
            os.rename(path + ".aside", path)

    @contextlib.contextmanager
    def program_not_registered(self):
        os.rename(self.manifest, self.manifest + ".aside")
        try:
            yield
        finally:
            os.rename(self.manifest + ".aside", self.manifest)

    @contextlib.contextmanager
    def program_refuses_the_extension(self):
        # The registration allows another extension only.
        os.rename(self.manifest, self.manifest + ".aside")
        with open(self.manifest + ".aside", encoding="utf-8") as f:
            host = json.load(f)
        host.pop("allowed_origins", None)
        host.pop("allowed_extensions", None)
        host.update(self.browser.other_extension_allowed())
        with open(self.manifest, "w", encoding="utf-8") as f:
            json.dump(host, f)
        self.home.hand_over()
        try:
            yield
        finally:
            os.replace(self.manifest + ".aside", self.manifest)

    def test_a_download_the_program_does_not_take_goes_on_in_the_browser(self):
        cases = (
            ("took-none", self.hand_off_table_unusable, "took none of the links"),
            ("not-registered", self.program_not_registered, "not installed, or not registered"),
            ("refused", self.program_refuses_the_extension, "Zelvaronix Download Manager"),
        )
        self.set_settings({"handDownloads": True, "minimumSizeMB": 0})
        try:
            for case, condition, problem in cases:
                with self.subTest(case):
                    name = "kept-%s.bin" % case
                    self.set_settings({"lastProblem": ""})
                    before = len(self.rows())
                    with condition():
                        self.save_in_browser(name)
                        reported = wait_until(self.problem, 30)
                    self.assertIn(problem, reported)
                    self.assertEqual(self.browser.in_extension("return api.action.getBadgeText({});"), "!")
                    # The browser's own download goes on to its end.
                    self.assertEqual(wait_until(lambda: self.saved(name), 30), saved_content(name))
                    self.assertEqual(len(self.rows()), before)
            # Taken: the program has the link, the browser's download is let go.
            before = len(self.rows())
            self.save_in_browser("taken.bin")
            rows = self.new_rows(before, 1)
            self.assertEqual(rows[0][0], self.site.url("/saved/taken.bin"))
            # Once the program has answered: no notice, and no download of the browser's.
            self.assertTrue(wait_until(
                lambda: self.browser.in_extension("return api.action.getBadgeText({});") == "", 15))
            self.assertTrue(wait_until(lambda: self.browser.in_extension(
                "return (await api.downloads.search({})).every((d) => !d.url.endsWith('/taken.bin'));"), 15))
            self.assertIsNone(self.saved("taken.bin"))
        finally:
            self.set_settings({"handDownloads": False, "lastProblem": ""})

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
        with self.program_not_registered():
            result = self.click({"menuItemId": "zelvaronix-link", "linkUrl": self.site.url("/files/single.bin")})
            notice = self.browser.in_extension(
                "return {badge: await api.action.getBadgeText({}), title: await api.action.getTitle({}),"
                " problem: (await api.storage.local.get('lastProblem')).lastProblem};")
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
