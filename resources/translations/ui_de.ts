<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Über Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram-Kanal</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Besonderer Dank an:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>unsere Mitwirkenden</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Danksagungen:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp-Projekt</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg-Projekt</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl-Projekt</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt-Projekt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Übersetzer</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>Video-Link: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Audio-Link: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Download-Link hinzufügen</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Download-Link: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Dateiname ändern: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Zu Kategorie hinzufügen: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Proxy-Einstellungen des Systems erkennen</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Proxy-Benutzername: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy-Passwort: </translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Benutzername und Passwort für Download</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Download-Benutzername: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Download-Passwort: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Download-Ordner: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Download-Ordner ändern</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Diesen Pfad merken</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Anzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Referrer: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Header: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User-Agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Cookies laden: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Später herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>Server-Header</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>Prüfsummendatei des Servers</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Prüfsumme: nicht geprüft: keine Prüfsumme bekannt</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Prüfsumme: %1 bestätigt (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Prüfsumme: %1 weicht ab (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Prüfsumme: %1 noch nicht geprüft (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Das ist keine Prüfsumme. Schreiben Sie sie als sha-256:HEX (oder sha-512, sha-1, md5) oder geben Sie nur die Hex-Ziffern an.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Prüfsumme: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX oder nur die Hex-Ziffern</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Dateiname&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Größe&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Download abgeschlossen!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Dateiname&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Größe&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Speichern unter&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Datei öffnen  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix-Protokoll</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Initialisierung und Informationen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Protokoll aktualisieren</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Geschwindigkeit: Maximum</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Bitte stoppen Sie folgende Kategorie: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Dieser Link wurde bereits hinzugefügt!                    Möchten Sie ihn wirklich erneut hinzufügen?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Download startet</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Download geplant</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Bitte setzen Sie folgende Kategorie fort: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Die Videosuche lädt gerade herunter!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>Bitte haben Sie etwas Geduld!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Bitte versuchen Sie es in einer Minute erneut!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Textdatei mit Links auswählen</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>Die Bibliothek zur Medienextraktion (yt-dlp) ist nicht installiert!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg ist nicht installiert!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Nicht genug freier Speicherplatz in:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>Fehler beim Zusammenführen</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Download gestoppt</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Fehler - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix fährt</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>Ihr System in 20 Sekunden herunter</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nicht genügend Speicherplatz!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Im Download-Ordner ist nicht genügend Speicherplatz frei! Bitte wählen Sie einen anderen Ordner oder schaffen Sie Platz.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Name der Warteschlange:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>existiert bereits!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Dieser Vorgang entfernt                     alle Download-Einträge dieser Warteschlange&lt;br&gt;aus der Liste „All Downloads“!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Die Standard-Warteschlange kann leider nicht entfernt werden!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Optionen ausblenden</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Optionen anzeigen</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Einige Einträge konnten nicht verschoben werden!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Bitte stoppen Sie zuerst den Download.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Möchten Sie fortfahren?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Dieser Vorgang löscht                     heruntergeladene Dateien&lt;br&gt;ENDGÜLTIG von Ihrer Festplatte!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>Der Vorgang ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Bitte stoppen Sie zuerst folgende Kategorie: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>Der Vorgang ist fehlgeschlagen! Bitte stoppen Sie zuerst folgende Kategorie: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Stoppen Sie zuerst folgenden Download: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Bitte stoppen Sie zuerst folgenden Download: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>Der Vorgang ist fehlgeschlagen! Folgender Download muss zuerst abgeschlossen sein: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Videodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Audiodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Zusammenführung: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Stoppen Sie zuerst alle Downloads!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Heruntergeladen&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Übertragungsrate&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Verbleibende Zeit&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragmente&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Verbindungen&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Status&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Warteschlange gestoppt!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Warteschlange abgeschlossen!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Das Verschieben ist</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Übertragungsrate</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Optionen ausblenden</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Listenende zuerst
 herunterladen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Nach dem Download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>System wach halten!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Option verhindert, dass das System in den Ruhezustand wechselt.            Sie ist nötig, wenn Ihre Energieverwaltung das System automatisch in den Ruhezustand versetzt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Download-Liste</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Videodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Audiodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Zusammenführung: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Videolinks suchen...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Video oder Audio von Youtube, Vimeo usw. herunterladen</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Alle aktiven Downloads stoppen</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Download-Status</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Symbol in der Systemleiste anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Symbol in der Systemleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>In die Systemleiste minimieren</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Neuen Download-Link hinzufügen...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Neuen Download-Link hinzufügen</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Links aus Textdatei importieren...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Erstellen Sie eine Textdatei mit einem Link pro Zeile!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Links aus der Zwischenablage importieren...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Links aus der Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Download fortsetzen</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Download pausieren</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Download stoppen/abbrechen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Standard-Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Download-Liste leeren</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Alle Einträge aus der Download-Liste entfernen</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Ausgewählte Downloads aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Ausgewählte Download-Dateien löschen</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Ausgewählte Download-Dateien in anderen Ordner verschieben...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Ausgewählte Download-Dateien in anderen Ordner verschieben</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Neue Warteschlange erstellen...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Neue Download-Warteschlange erstellen</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Diese Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Diese Warteschlange starten</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Warteschlange starten</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Diese Warteschlange stoppen</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Warteschlange stoppen</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Ausgewählte Einträge nach oben</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Ausgewählte Einträge um eine Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Ausgewählte Einträge nach unten</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Ausgewählte Einträge um eine Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>D&amp;ownload</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Warteschlange</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Videosuche</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videosuche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Ausgewählte Downloads senden an</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Hinzufügen zu</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In die Systemleiste minimieren</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Herunterfahren ist nicht möglich</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Download-Informationen</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Link: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Übertragungsrate: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Anzahl der Verbindungen: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Nach dem Download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Download-Optionen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>Zum Abspielen des Benachrichtigungstons muss FFMPEG installiert sein.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Dieses Tastenkürzel wird bereits verwendet!                    Wählen Sie ein anderes!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Zelvaronix neu starten!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Bitte starten Sie Zelvaronix neu!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Einige Änderungen werden erst nach einem Neustart von Zelvaronix wirksam&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>In die Systemleiste minimieren</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Download-Einträge entfernen</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Download-Einträge löschen</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Ausgewählte Einträge nach oben</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Ausgewählte Einträge nach unten</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Neuen Download-Link hinzufügen</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Neuen Videolink hinzufügen</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Links aus Textdatei importieren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Neue Tasten drücken</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Lautstärke: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Download-Optionen</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Anzahl der Versuche: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Anzahl der Wiederholungen, wenn ein Download fehlschlägt.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Wartezeit zwischen Versuchen (Sekunden): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Wartezeit in Sekunden zwischen zwei Versuchen.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Zeitlimit (Sekunden): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Zeitlimit in Sekunden festlegen. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Anzahl der Verbindungen: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Mehrere Verbindungen können Ihren Download beschleunigen.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Blockgröße (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>Die Größe der Stücke, in denen der HTTP-Client einen Download liest. Ändern Sie sie nur, wenn Sie wissen, was das bewirkt.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Wartezeit zwischen Downloads der Warteschlange:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Format HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Gegenstellen nicht per Zertifikat überprüfen</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Diese Option vermeidet Fehler beim SSL/TLS-Handshake. Verwendung auf eigene Gefahr!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Download-Ordner: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Unterordner für Musik, Videos, ... im Standard-Download-Ordner anlegen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Benachrichtigungstöne aktivieren</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Art der Benachrichtigung: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Systembenachrichtigung</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-Benachrichtigung</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stil: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Sprache: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Farbschema: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Symbole: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Symbolgröße der Werkzeugleiste: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Schrift: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Zelvaronix beim Öffnen des Browsers in der Systemleiste starten</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Hauptfenster beim Klick auf „Schließen“ ausblenden.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Diese Funktion wird von Ihrem Betriebssystem eventuell nicht unterstützt.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Symbol in der Systemleiste aktivieren</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Nach Abschluss eines Downloads einen Hinweis anzeigen</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Fenster mit dem Download-Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Zelvaronix beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>System wach halten!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Diese Option verhindert, dass das System in den Ruhezustand wechselt, während Zelvaronix herunterlädt. Sie ist nötig, wenn Ihre Energieverwaltung das System in den Ruhezustand versetzt.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Zwischenablage auf kopierte Links prüfen</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix prüft die Zwischenablage auf kopierte Links und bietet an, sie herunterzuladen.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Download-Anfragen aus dem Browser werden sofort ausgeführt.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Eine Download-Anfrage der Browser-Erweiterung startet sofort, ohne das Fenster „Download-Link hinzufügen“.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Spalten anpassen</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Diese Spalten anzeigen:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Übertragungsrate</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Optionen der Videosuche</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Höchstzahl zu erfassender Links:&lt;br/&gt;&lt;small&gt;(Wenn der Browser mehrere Videolinks gleichzeitig sendet)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Höchstzahl zu erfassender Links:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Nach Prüfsummendateien suchen</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Bevor ein Download als abgeschlossen gilt, wird seine Datei mit einer Prüfsummendatei verglichen, die der Server daneben bereithält (etwa file.iso.sha256 oder SHA256SUMS), sofern es eine gibt.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Die Textdatei ist größer als %1 MiB; es wurden keine Links übernommen.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Die Textdatei enthält mehr als %1 Links; es wurden keine Links übernommen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Alle Zeilen auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Zur Warteschlange hinzufügen: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Proxy-Benutzername: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy-Passwort: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Benutzername und Passwort für Download</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Download-Benutzername: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Download-Passwort: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Download-Ordner: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Download-Ordner ändern</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Anzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Download-Optionen</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Videodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Status der Videodatei: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Audiodatei: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Status der Audiodatei: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Zusammenführung: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Status der Zusammenführung: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status der Zusammenführung: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videosuche</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Medienliste abrufen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Format auswählen</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videoformat:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Audioformat:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Medieninformationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Dauer </translation>
    </message>
</context>
</TS>
