<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finished!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
