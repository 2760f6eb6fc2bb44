<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Om Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram-kanal</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Utvecklare</translation>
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
        <translation>Särskilt tack till:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>våra bidragsgivare</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Erkännanden</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Erkännanden:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp-projektet</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg-projektet</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl-projektet</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt-projektet</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Översättare</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licens</translation>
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
        <translation>Videolänk: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Ljudlänk: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Lägg till hämtningslänk</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Hämtningslänk: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Ändra filnamn: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Lägg till i kategori: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Identifiera systemets proxyinställningar</translation>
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
        <translation>Användarnamn för proxy: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Lösenord för proxy: </translation>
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
        <translation>Användarnamn och lösenord för hämtning</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Användarnamn för hämtning: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Lösenord för hämtning: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Hämtningsmapp: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Ändra hämtningsmapp</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Kom ihåg sökvägen</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Antal anslutningar:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Hänvisare: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Huvud: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Användaragent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Läs in kakor: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Avancerade alternativ</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Hämta senare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>användare</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>serverhuvud</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>serverns kontrollsummefil</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Kontrollsumma: ej verifierad: ingen kontrollsumma känd</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Kontrollsumma: %1 verifierad (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Kontrollsumma: %1 stämmer inte (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Kontrollsumma: %1 ännu inte verifierad (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Kontrollsumma</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Detta är ingen kontrollsumma. Skriv den som sha-256:HEX (eller sha-512, sha-1, md5), eller ange bara de hexadecimala siffrorna.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Kontrollsumma: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, eller bara de hexadecimala siffrorna</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Filnamn&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Storlek&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hämtningen är klar!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Hämtningen är klar!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Filnamn&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Storlek&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Länk&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Spara som&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Öppna fil  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Öppna hämtningsmapp</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Visa inte det här meddelandet igen.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Kontrollsumma</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix-logg</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Initiering och information</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtningar</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fel och varningar</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Töm loggen</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Uppdatera loggen</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Rapportera problem</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Kopiera markerat till urklipp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Hastighet: max</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Stoppa följande kategori: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Den här länken har redan lagts till!                    Vill du verkligen lägga till den igen?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>Åtgärden misslyckades.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Hämtningen startar</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Hämtningen är schemalagd</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Återuppta följande kategori: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Videosökaren håller på att hämta!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>ha tålamod!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Försök igen om en minut!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Välj textfilen som innehåller länkarna</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>Biblioteket för medieextrahering (yt-dlp) är inte installerat!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg är inte installerat!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Inte tillräckligt med ledigt utrymme i:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>ett fel uppstod</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>fel vid sammanfogning</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Hämtningen har stoppats</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Fel - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Hämtningen är klar</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix stänger av</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>ditt system om 20 sekunder</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fel: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Otillräckligt diskutrymme!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Det finns inte tillräckligt med diskutrymme i hämtningsmappen! Välj en annan mapp eller frigör utrymme.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Ange namn på kön:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>kö</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>finns redan!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Den här åtgärden tar bort                     alla hämtningar i den här kön&lt;br&gt;från listan &quot;All Downloads&quot;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tyvärr! Standardkön kan inte tas bort!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Dölj alternativ</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Visa alternativ</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Vissa objekt kunde inte flyttas!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Stoppa hämtningen först.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Vill du fortsätta?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Den här åtgärden tar bort                     hämtade filer från hårddisken&lt;br&gt;PERMANENT!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>Åtgärden misslyckades!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Stoppa följande kategori först: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>Åtgärden misslyckades! Stoppa följande kategori först: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Stoppa följande hämtning först: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Stoppa följande hämtning först: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Hittades inte</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>Åtgärden misslyckades! Följande hämtning måste bli klar först: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videofilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> hämtat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ljudfilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Sammanfogningens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Stoppa alla hämtningar först!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Länk&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Hämtat&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Överföringshastighet&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Återstående tid&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragment&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Anslutningar&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Status&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Kön stoppad!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Kön är klar!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Flyttningen är</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>klar!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Hämtat</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Överföringshastighet</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Första försöket</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Senaste försöket</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Dölj alternativ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Hämta slutet av
 listan först</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Efter hämtning</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Håll systemet vaket!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Det här alternativet hindrar systemet från att gå i vänteläge.            Det behövs om din energihantering försätter systemet i vänteläge automatiskt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Hämtningslista</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Skicka till</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videofilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ljudfilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Sammanfogningens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Sök videolänkar...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Hämta video eller ljud från Youtube, Vimeo m.fl.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Stoppa alla aktiva hämtningar</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Hämtningsstatus</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Visa ikon i systemfältet</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Visa/dölj ikon i systemfältet</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Visa menyrad</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Lägg till ny hämtningslänk...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Lägg till ny hämtningslänk</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Importera länkar från textfil...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Skapa en textfil med en länk per rad!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Importera länkar från urklipp...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Importera länkar från urklipp</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Återuppta hämtning</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pausa hämtning</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Stoppa hämtning</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Stoppa/avbryt hämtning</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Öppna fil...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Öppna hämtningsmapp</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Öppna standardmapp för hämtningar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Töm hämtningslistan</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Ta bort alla objekt i hämtningslistan</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Ta bort markerade hämtningar från listan</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Radera markerade hämtade filer</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Flytta markerade hämtade filer till en annan mapp...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Flytta markerade hämtade filer till en annan mapp</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Skapa ny kö...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Skapa ny hämtningskö</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Ta bort kö</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Ta bort den här kön</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Starta den här kön</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Starta kö</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Stoppa den här kön</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Stoppa kö</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Flytta markerade uppåt</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Flytta markerade objekt en rad uppåt</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Flytta markerade nedåt</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Flytta markerade objekt en rad nedåt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Visa loggfil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Hämta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Kö</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Vi&amp;deosökare</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videosökare</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;jälp</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Visa huvudfönstret</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Skicka markerade hämtningar till</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Lägg till i</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Det går inte att stänga av</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo hittades inte</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Hämtningsinformation</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Länk: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Hämtat:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Överföringshastighet: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Återstående tid:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Antal anslutningar: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Efter hämtning</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Hämtningsalternativ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>FFMPEG måste vara installerat för att spela aviseringsljudet.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Det här kortkommandot används redan!                    Välj ett annat!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Starta om Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Starta om Zelvaronix!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Vissa ändringar börjar gälla först när Zelvaronix startats om&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Ta bort hämtningar</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Radera hämtningar</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Flytta markerade uppåt</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Flytta markerade nedåt</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Lägg till ny hämtningslänk</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Lägg till ny videolänk</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Importera länkar från textfil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Tryck på nya tangenter</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volym: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Hämtningsalternativ</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Antal försök: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Antal nya försök om hämtningen misslyckas.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Väntetid mellan försök (sekunder): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Antal sekunder att vänta mellan försöken.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Tidsgräns (sekunder): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Ange tidsgräns i sekunder. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Antal anslutningar: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Flera anslutningar kan göra hämtningen snabbare.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Blockstorlek (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>Storleken på de delar som HTTP-klienten läser en hämtning i. Ändra den bara om du vet vad det påverkar.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Väntetid mellan hämtningar i kön:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Format TT:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Använd inte certifikat för att verifiera motparten</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Det här alternativet undviker misslyckade SSL/TLS-handskakningar. Använd på egen risk!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Hämtningsmapp: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Skapa undermappar för Musik, Videor, ... i standardmappen för hämtningar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Aktivera aviseringsljud</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Typ av avisering: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Systemavisering</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-avisering</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stil: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Språk: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Färgschema: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ikoner: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Storlek på verktygsfältets ikoner: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Typsnitt: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Storlek: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Starta Zelvaronix i systemfältet när webbläsaren öppnas</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Dölj huvudfönstret vid klick på stängningsknappen.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Den här funktionen kanske inte fungerar i ditt operativsystem.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Aktivera ikon i systemfältet</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Visa en dialogruta när en hämtning är klar</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Visa menyrad</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Visa sidopanel</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Visa fönster med hämtningsförlopp</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Kör Zelvaronix vid systemstart</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Håll systemet vaket!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Det här alternativet hindrar systemet från att gå i vänteläge medan Zelvaronix hämtar. Det behövs när din energihantering försätter systemet i vänteläge.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Sök efter kopierade länkar i urklipp</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix söker efter kopierade länkar i urklipp och erbjuder sig att hämta dem.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Hämtningsbegäranden från webbläsaren utförs direkt.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>En hämtningsbegäran från webbläsartillägget startar direkt, utan fönstret Lägg till hämtningslänk.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Anpassa kolumner</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Visa dessa kolumner:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Hämtat</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Överföringshastighet</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Första försöket</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Senaste försöket</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Alternativ för videosökaren</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Högsta antal länkar att fånga:&lt;br/&gt;&lt;small&gt;(Om webbläsaren skickar flera videolänkar samtidigt)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Högsta antal länkar att fånga:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortkommando</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardvärden</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Leta efter kontrollsummefiler</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Innan en hämtning räknas som klar kontrolleras dess fil mot en kontrollsummefil som servern har bredvid den (till exempel file.iso.sha256 eller SHA256SUMS), om det finns någon.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Textfilen är större än %1 MiB; inga länkar lästes in från den.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Textfilen innehåller fler än %1 länkar; inga länkar lästes in från den.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix hämtningshanterare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Markera alla rader</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Lägg till i kö: </translation>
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
        <translation>Användarnamn för proxy: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Lösenord för proxy: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Användarnamn och lösenord för hämtning</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Användarnamn för hämtning: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Lösenord för hämtning: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Hämtningsmapp: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Ändra hämtningsmapp</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Antal anslutningar:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Hämtningsalternativ</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Videofilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Videofilens status: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ljudfilens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Ljudfilens status: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Sammanfogningens status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Sammanfogningens status: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Sammanfogningens status: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Ingen video</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Inget ljud</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videosökare</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Hämta medielista</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Välj ett format</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Avancerade alternativ</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videoformat:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Ljudformat:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Hämtar medieinformation...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Längd </translation>
    </message>
</context>
</TS>
