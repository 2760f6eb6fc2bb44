<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>A Zelvaronix névjegye</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Verzió </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Honlap</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram-csatorna</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Fejlesztők</translation>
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
        <translation>Külön köszönet:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>közreműködőinknek</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Köszönetnyilvánítás</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Köszönetnyilvánítás:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp projekt</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg projekt</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl projekt</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt projekt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Fordítók</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenc</translation>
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
        <translation>Videóhivatkozás: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Hanghivatkozás: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Letöltési hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Letöltési hivatkozás: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Fájlnév módosítása: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Hozzáadás kategóriához: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Rendszer proxybeállításainak észlelése</translation>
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
        <translation>Proxy felhasználónév: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy jelszó: </translation>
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
        <translation>Letöltési felhasználónév és jelszó</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Felhasználónév: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Jelszó: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Útvonal megjegyzése</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Kapcsolatok száma:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>További beállítások</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Hivatkozó: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Fejléc: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Felhasználói ügynök: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Sütik betöltése: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Letöltés később</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>felhasználó</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>kiszolgáló fejléce</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>kiszolgáló ellenőrzőösszeg-fájlja</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Ellenőrzőösszeg: nincs ellenőrizve: nem ismert ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Ellenőrzőösszeg: %1 ellenőrizve (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Ellenőrzőösszeg: %1 eltér (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Ellenőrzőösszeg: %1 még nincs ellenőrizve (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Ez nem ellenőrzőösszeg. Írja sha-256:HEX alakban (vagy sha-512, sha-1, md5), vagy adja meg csak a hexadecimális számjegyeket.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Ellenőrzőösszeg: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, vagy csak a hexadecimális számjegyek</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Méret&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;A letöltés befejeződött!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>A letöltés befejeződött!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Méret&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Hivatkozás&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Mentés másként&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Fájl megnyitása  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Ne jelenjen meg többé ez az üzenet.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Ellenőrzőösszeg</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix napló</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Indítás és információk</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hibák és figyelmeztetések</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Naplóüzenetek törlése</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Naplóüzenetek frissítése</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Hiba jelentése</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Kijelölés másolása a vágólapra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Sebesség: maximális</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ezt a hivatkozást már hozzáadta! Biztosan újra hozzá szeretné adni?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>A művelet sikertelen.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>A letöltés elindul</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Letöltés ütemezve</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Folytassa a következő kategóriát: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>A videókereső éppen letölt!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>kérjük, várjon!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Próbálja újra egy perc múlva!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Válassza ki a hivatkozásokat tartalmazó szövegfájlt</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>A médiakinyerő könyvtár (yt-dlp) nincs telepítve!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>Az ffmpeg nincs telepítve!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hiba!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Nincs elég szabad hely itt:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>hiba történt</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>egyesítési hiba</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Letöltés leállítva</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Hiba - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>A letöltés befejeződött</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>A Zelvaronix leállítja</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>a rendszert 20 másodperc múlva</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nincs elég lemezterület!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Nincs elég szabad lemezterület a letöltési mappában! Válasszon másikat, vagy szabadítson fel helyet.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Várólista</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>A várólista neve:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>várólista</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>már létezik!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a művelet a várólista összes letöltését eltávolítja&lt;br&gt;a „Minden letöltés” listából!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sajnáljuk! Az alapértelmezett várólista nem távolítható el!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Beállítások elrejtése</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Beállítások megjelenítése</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Néhány elemet nem sikerült átvinni!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Előbb állítsa le a folyamatban lévő letöltést.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Szeretné folytatni?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a művelet VÉGLEGESEN törli&lt;br&gt;a letöltött fájlokat a merevlemezről!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>A művelet sikertelen!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Előbb állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>A művelet sikertelen! Előbb állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Előbb állítsa le a következő letöltést: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Előbb állítsa le a következő letöltést: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nem található</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Válasszon mappát</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>A művelet sikertelen! Előbb be kell fejeződnie a következő letöltésnek: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videófájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> letöltve</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Hangfájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Állapot: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Egyesítés állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Előbb állítson le minden letöltést!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Hivatkozás&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Letöltve&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Átviteli sebesség&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Becsült hátralévő idő&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Töredékek&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Kapcsolatok&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Állapot&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>A várólista leállt!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>A várólista befejeződött!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Az áthelyezés</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>befejeződött!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Letöltve</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Első próbálkozás</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Utolsó próbálkozás</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Sorok</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Beállítások elrejtése</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>A lista alja
 töltődjön le először</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Letöltés után</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Rendszer ébren tartása!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ez a beállítás megakadályozza, hogy a rendszer alvó állapotba lépjen. Akkor szükséges, ha az energiakezelő automatikusan felfüggeszti a rendszert. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Letöltési lista</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Küldés ide</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Egyesítés indítása</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videófájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Hangfájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Állapot: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Egyesítés állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Videóhivatkozások keresése…</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Videó vagy hang letöltése a Youtube-ról, Vimeóról stb.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Minden aktív letöltés leállítása</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Letöltés állapota</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Ikon megjelenítése a rendszertálcán</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Rendszertálca-ikon megjelenítése/elrejtése</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Menüsor megjelenítése</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Oldalsáv megjelenítése</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Kicsinyítés a rendszertálcára</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Új letöltési hivatkozás…</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Új letöltési hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Hivatkozások importálása szövegfájlból…</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Hozzon létre egy szövegfájlt, és írja bele a hivatkozásokat soronként egyet!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Hivatkozások importálása a vágólapról…</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Hivatkozások importálása a vágólapról</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Letöltés folytatása</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Letöltés szüneteltetése</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Letöltés leállítása</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Letöltés leállítása/megszakítása</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Fájl megnyitása…</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Alapértelmezett letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Letöltési lista törlése</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>A letöltési lista összes elemének törlése</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Kijelölt letöltések eltávolítása a listából</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Kijelölt letöltött fájlok törlése</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Kijelölt fájlok áthelyezése másik mappába…</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Kijelölt fájlok áthelyezése másik mappába</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Új várólista…</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Új letöltési várólista létrehozása</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Várólista eltávolítása</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>E várólista eltávolítása</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>E várólista indítása</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Várólista indítása</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>E várólista leállítása</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Várólista leállítása</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Kijelöltek mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>A kijelölt elemek mozgatása egy sorral feljebb</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Kijelöltek mozgatása lefelé</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>A kijelölt elemek mozgatása egy sorral lejjebb</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Hiba jelentése</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Hiba jelentése</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Naplófájl megjelenítése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Letöltés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Várólista</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Várólista</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Videó&amp;kereső</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videókereső</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Főablak megjelenítése</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Kijelölt letöltések küldése ide</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Hozzáadás ide</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Kicsinyítés a rendszertálcára</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>A leállítás nem lehetséges</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>A sudo nem található</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Letöltési információk</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Hivatkozás: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Állapot: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Letöltve:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Átviteli sebesség: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Becsült hátralévő idő:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Kapcsolatok száma: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Letöltés után</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Letöltési beállítások</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>Az értesítési hang lejátszásához telepíteni kell az FFMPEG-et.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Válasszon mappát</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a gyorsbillentyű már foglalt! Válasszon másikat!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Indítsa újra a Zelvaronixot!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Kérjük, indítsa újra a Zelvaronixot!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Egyes változások csak a Zelvaronix újraindítása után lépnek életbe&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Kicsinyítés a rendszertálcára</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Letöltések eltávolítása</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Letöltések törlése</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Kijelöltek mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Kijelöltek mozgatása lefelé</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Új letöltési hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Új videóhivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Hivatkozások importálása szövegfájlból</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Nyomja le az új billentyűket</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Hangerő: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Letöltési beállítások</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Próbálkozások száma: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Az újrapróbálkozások száma sikertelen letöltés esetén.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Várakozás az újrapróbálkozások között (mp): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Az újrapróbálkozások közti várakozás másodpercben.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Időtúllépés (mp): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Időtúllépés másodpercben. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Kapcsolatok száma: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Több kapcsolat használata gyorsíthatja a letöltést.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Blokkméret (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>Azoknak a daraboknak a mérete, amelyekben a HTTP-kliens a letöltést olvassa. Jobb nem módosítani, hacsak nem tudja, mire hat.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Várakozás a várólista letöltései között:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Formátum ÓÓ:PP</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Ne használjon tanúsítványt a partnerek ellenőrzésére</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Ez a beállítás elkerüli az SSL/TLS kézfogási hibákat. Csak saját felelősségére használja!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Zene, Videók… almappák létrehozása az alapértelmezett letöltési mappában</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Értesítési hangok engedélyezése</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Értesítés típusa: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Rendszerértesítés</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-értesítés</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stílus: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Nyelv: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Színséma: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ikonok: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Eszköztárikonok mérete: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Betűtípus: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Méret: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>A böngésző megnyitásakor a Zelvaronix induljon a rendszertálcán</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>A bezárás gomb a főablakot csak elrejti.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Ez a funkció lehet, hogy nem működik az Ön operációs rendszerén.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Rendszertálca-ikon engedélyezése</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Párbeszédablak megjelenítése a letöltés befejezésekor</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menüsor megjelenítése</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Oldalsáv megjelenítése</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Letöltési folyamatablak megjelenítése</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>A Zelvaronix indítása a rendszerrel</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Rendszer ébren tartása!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Ez a beállítás megakadályozza, hogy a rendszer alvó állapotba lépjen, amíg a Zelvaronix letölt. Akkor szükséges, ha az energiakezelő felfüggeszti a rendszert.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Másolt hivatkozások figyelése a vágólapon</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>A Zelvaronix figyeli a vágólapra másolt hivatkozásokat, és felajánlja a letöltésüket.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>A böngészőből érkező letöltési kérések azonnal végrehajtódnak.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>A böngészőbővítmény letöltési kérése azonnal elindul, a hivatkozás hozzáadása ablak nélkül.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Oszlopok testreszabása</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Ezek az oszlopok látszanak:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Letöltve</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Első próbálkozás</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Utolsó próbálkozás</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Videókereső beállításai</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Elfogott hivatkozások legnagyobb száma:&lt;br/&gt;&lt;small&gt;(ha a böngésző egyszerre több videóhivatkozást küld)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Elfogott hivatkozások legnagyobb száma:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Gyorsbillentyűk</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Gyorsbillentyű</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértékek</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Ellenőrzőösszeg-fájlok keresése</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Mielőtt egy letöltés befejezettnek számítana, a program összeveti a fájlját a kiszolgálón mellette tárolt ellenőrzőösszeg-fájllal (például file.iso.sha256 vagy SHA256SUMS), ha van ilyen.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>A szövegfájl nagyobb %1 MiB-nál; egy hivatkozás sem lett átvéve belőle.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>A szövegfájl több mint %1 hivatkozást tartalmaz; egy hivatkozás sem lett átvéve belőle.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix letöltéskezelő</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Minden sor kijelölése</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Hozzáadás várólistához: </translation>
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
        <translation>Proxy felhasználónév: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy jelszó: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Letöltési felhasználónév és jelszó</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Felhasználónév: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Jelszó: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Kapcsolatok száma:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Letöltési beállítások</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videófájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Videófájl állapota: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Hangfájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Hangfájl állapota: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Egyesítés állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Egyesítés állapota: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Egyesítés állapota: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Nincs videó</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Nincs hang</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videókereső</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Médialista lekérése</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Válasszon formátumot</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videóformátum:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Hangformátum:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Médiainformációk lekérése…</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Időtartam </translation>
    </message>
</context>
</TS>
