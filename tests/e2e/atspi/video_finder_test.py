"""Finding and joining a video as a person does, through the accessibility
tree of the real zelvaronix: "Find Video Links" opens the media list dialog,
the link of a locally served HLS presentation whose picture and sound come
as separate renditions is typed in, "Fetch Media List" lists its formats
with "Best quality" chosen, and OK adds a video-and-audio job. The job
downloads both streams with the real yt-dlp, joins them with ffmpeg, and
leaves one file with one video and one audio stream in the list and under
the download folder; the two stream files are gone.
One case per run: video_finder_test.py CASE.
"""

import json
import os
import sqlite3
import subprocess

import pyatspi

from addlink_test import Site
from zdm_atspi import (DATABASE, HOME, application, check, find, find_all, press, run, screenshot, start_program,
                       text_of, wait_until, window, window_titles)

MAIN_TITLE = "Zelvaronix Download Manager"
DIALOG_TITLE = "Video Finder"

MASTER = """#EXTM3U
#EXT-X-VERSION:3
#EXT-X-STREAM-INF:BANDWIDTH=96000,CODECS="mp4a.40.2"
a.m3u8
#EXT-X-STREAM-INF:BANDWIDTH=300000,CODECS="avc1.42c00d",RESOLUTION=320x180
v.m3u8
"""


def make_presentation(folder):
    """Two seconds of test picture and tone as an HLS presentation with separate video and audio renditions."""
    os.makedirs(folder)

    def hls(name):
        return ["-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod",
                "-hls_segment_filename", os.path.join(folder, name + "_%d.ts"), os.path.join(folder, name + ".m3u8")]

    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y",
                    "-f", "lavfi", "-i", "testsrc=size=320x180:rate=10:duration=2",
                    "-f", "lavfi", "-i", "sine=frequency=440:duration=2",
                    "-map", "0:v", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "10",
                    *hls("v"), "-map", "1:a", "-c:a", "aac", "-b:a", "96k", *hls("a")], check=True)
    with open(os.path.join(folder, "master.m3u8"), "w") as out:
        out.write(MASTER)


def stream_kinds(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "json", path],
                           capture_output=True, text=True, check=True)
    return sorted(stream["codec_type"] for stream in json.loads(probe.stdout)["streams"])


def database_rows():
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute("SELECT d.gid, d.file_name, d.status, a.download_path FROM download_db_table d "
                          "JOIN addlink_db_table a ON a.gid = d.gid").fetchall()


def open_media_dialog(app, frame):
    """Presses "Find Video Links": the dialog opens, right after the start too, when the program has
    found yt-dlp and ffmpeg (and never says they are missing while it is still looking)."""
    press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Find Video Links"))
    wait_until(lambda: DIALOG_TITLE in window_titles(app), "the media list dialog", timeout=30)
    check("Error!" not in window_titles(app), "the program says a media tool is missing")
    return window(app, DIALOG_TITLE)


def find_join():
    """Find Video Links, the HLS link, Fetch Media List, OK: one joined file with picture and sound."""
    root = os.path.join(HOME, "site")
    make_presentation(os.path.join(root, "hls"))
    site = Site(root)
    link = site.url("/hls/master.m3u8")
    try:
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        dialog = open_media_dialog(app, frame)
        fetch = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Fetch Media List")
        field = find(dialog, pyatspi.ROLE_TEXT, "Download link:")
        check(field.queryEditableText().setTextContents(link), "the link field refused the link")
        wait_until(lambda: fetch.getState().contains(pyatspi.STATE_ENABLED), "Fetch Media List to be enabled")
        press(fetch)

        # The listing: both streams chosen ("Best quality"), the name proposed from the page.
        ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
        wait_until(lambda: ok.getState().contains(pyatspi.STATE_ENABLED), "OK after the listing", timeout=60)
        name = find(dialog, pyatspi.ROLE_TEXT, "Change file name:")
        check(text_of(name) == "master", f"the proposed name {text_of(name)!r}")
        screenshot("video-finder-window", dialog)
        press(ok)
        wait_until(lambda: DIALOG_TITLE not in window_titles(app), "the media list dialog to close")

        # Two rows first (video and audio), then one: the joined file.
        wait_until(lambda: len(database_rows()) == 2, "the video and audio downloads in the database")
        parts = {gid: path for gid, _, _, path in database_rows()}

        def joined():
            rows = database_rows()
            return rows if len(rows) == 1 and os.path.isfile(rows[0][3]) else None

        rows = wait_until(joined, "the joined file to replace the two stream downloads", timeout=90)
        gid, file_name, status, final_path = rows[0]
        check(status == "complete", f"the joined download's row {rows[0]}")
        check(final_path.startswith(os.path.join(HOME, "Downloads")), f"the joined file {final_path} is not under "
                                                                      f"the download folder")
        check(os.path.basename(final_path) == file_name, f"the row names {file_name}, the file is {final_path}")
        check(stream_kinds(final_path) == ["audio", "video"], f"the streams of {final_path}")
        for part_gid, part in parts.items():
            if part_gid != gid or part != final_path:
                check(not os.path.isfile(part) or part == final_path, f"the stream file {part} is still there")
        streams = [os.path.join(folder, name) for folder, _, names in os.walk(os.path.join(HOME, "Downloads"))
                   for name in names]
        check(streams == [final_path], f"files under the download folder: {streams}")

        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: table.queryTable().nRows == 1, "one row in the download list")
        wait_until(lambda: file_name in [cell.name for cell in
                                         find_all(table, pyatspi.ROLE_TABLE_CELL, only_showing=False)],
                   "the joined file's name in the list")
        screenshot("video-finder-main-window", frame)
    finally:
        site.shutdown()


if __name__ == "__main__":
    raise SystemExit(run({"find_join": find_join}))
