<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Over Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Versie </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram-kanaal</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Ontwikkelaars</translation>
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
        <translation>Speciale dank aan:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>onze bijdragers</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Dankbetuigingen:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp-project</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg-project</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl-project</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt-project</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Vertalers</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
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
        <translation>Videolink: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Audiolink: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Downloadlink toevoegen</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Downloadlink: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Bestandsnaam wijzigen: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Aan categorie toevoegen: </translation>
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
        <translation>Proxy-instellingen van systeem detecteren</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Proxy-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy-wachtwoord: </translation>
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
        <translation>Gebruikersnaam en wachtwoord voor download</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Gebruikersnaam download: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Wachtwoord download: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Dit pad onthouden</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Verwijzer: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Header: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User-agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Cookies laden: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Later downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>gebruiker</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>serverheader</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>controlesombestand van server</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Controlesom: niet geverifieerd: geen controlesom bekend</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Controlesom: %1 geverifieerd (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Controlesom: %1 komt niet overeen (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Controlesom: %1 nog niet geverifieerd (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Controlesom</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Dit is geen controlesom. Schrijf deze als sha-256:HEX (of sha-512, sha-1, md5), of geef alleen de hexadecimale cijfers op.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Controlesom: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, of alleen de hexadecimale cijfers</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Grootte&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Download voltooid!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download voltooid!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Grootte&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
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
        <translation>&lt;b&gt;Opslaan als&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Bestand openen  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Downloadmap openen</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Dit bericht niet meer tonen.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Controlesom</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix-logboek</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Initialisatie en informatie</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fouten en waarschuwingen</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Logboek vernieuwen</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Selectie naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Snelheid: maximaal</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Stop de volgende categorie: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze link is al eerder toegevoegd!                    Weet u zeker dat u hem opnieuw wilt toevoegen?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>De bewerking is mislukt.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Download begint</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Download ingepland</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Hervat de volgende categorie: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>De videozoeker is nog aan het downloaden!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>even geduld!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Probeer het over een minuut opnieuw!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Kies het tekstbestand met de links</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>De bibliotheek voor media-extractie (yt-dlp) is niet geïnstalleerd!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg is niet geïnstalleerd!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Onvoldoende vrije ruimte in:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>er is een fout opgetreden</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>fout bij samenvoegen</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Download gestopt</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Fout - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix sluit</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>uw systeem af over 20 seconden</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Onvoldoende schijfruimte!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Er is onvoldoende schijfruimte vrij in de downloadmap! Kies een andere map of maak ruimte vrij.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Naam van de wachtrij:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>wachtrij</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>bestaat al!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze bewerking verwijdert                     alle downloads in deze wachtrij&lt;br&gt;uit de lijst &quot;All Downloads&quot;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sorry! De standaardwachtrij kan niet worden verwijderd!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Opties verbergen</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Opties tonen</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Sommige items konden niet worden verplaatst!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Stop eerst de download.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Wilt u doorgaan?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze bewerking verwijdert                     gedownloade bestanden van uw harde schijf&lt;br&gt;DEFINITIEF!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>De bewerking is mislukt!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Stop eerst de volgende categorie: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>De bewerking is mislukt! Stop eerst de volgende categorie: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Stop eerst de volgende download: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Stop eerst de volgende download: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>De bewerking is mislukt! De volgende download moet eerst voltooid zijn: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status videobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> gedownload</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status audiobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status samenvoegen: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Stop eerst alle downloads!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Gedownload&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Overdrachtssnelheid&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Resterende tijd&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragmenten&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Verbindingen&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Status&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Wachtrij gestopt!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Wachtrij voltooid!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Verplaatsen is</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>voltooid!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Overdrachtssnelheid</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Eerste poging</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Laatste poging</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Opties verbergen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Onderkant van de lijst
 eerst downloaden</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Na download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Systeem wakker houden!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze optie voorkomt dat het systeem in de slaapstand gaat.            Dit is nodig als uw energiebeheer het systeem automatisch in de pauzestand zet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Downloadlijst</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Verzenden naar</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status videobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status audiobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status samenvoegen: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Videolinks zoeken...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Video of audio downloaden van Youtube, Vimeo, enz.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Alle actieve downloads stoppen</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Downloadstatus</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Pictogram in systeemvak tonen</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Pictogram in systeemvak tonen/verbergen</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Menubalk tonen</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Zijpaneel tonen</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Nieuwe downloadlink toevoegen...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Nieuwe downloadlink toevoegen</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Links uit tekstbestand importeren...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Maak een tekstbestand met één link per regel!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Links van klembord importeren...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Links van klembord importeren</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Download hervatten</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Download pauzeren</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Download stoppen/annuleren</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Bestand openen...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Downloadmap openen</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Standaard downloadmap openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Downloadlijst wissen</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Alle items uit de downloadlijst wissen</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Geselecteerde downloads uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Geselecteerde downloadbestanden verwijderen</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Geselecteerde downloadbestanden naar andere map verplaatsen...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Geselecteerde downloadbestanden naar andere map verplaatsen</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Nieuwe wachtrij aanmaken...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Nieuwe downloadwachtrij aanmaken</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Wachtrij verwijderen</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Deze wachtrij verwijderen</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Deze wachtrij starten</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Wachtrij starten</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Deze wachtrij stoppen</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Wachtrij stoppen</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Geselecteerde items omhoog</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Geselecteerde items één rij omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Geselecteerde items omlaag</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Geselecteerde items één rij omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Downloaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>Wach&amp;trij</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Videozoeker</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videozoeker</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Geselecteerde downloads verzenden naar</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Toevoegen aan</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Afsluiten is niet mogelijk</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo is niet gevonden</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Downloadinformatie</translation>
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
        <translation>Gedownload:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Overdrachtssnelheid: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Aantal verbindingen: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Na download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Downloadopties</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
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
        <translation>FFMPEG moet geïnstalleerd zijn om het meldingsgeluid af te spelen.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze sneltoets is al in gebruik!                    Kies een andere!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Zelvaronix herstarten!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Start Zelvaronix opnieuw!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Sommige wijzigingen worden pas actief na een herstart van Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Downloads verwijderen</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Downloadbestanden wissen</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Geselecteerde items omhoog</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Geselecteerde items omlaag</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Nieuwe downloadlink toevoegen</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Nieuwe videolink toevoegen</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Links uit tekstbestand importeren</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Druk op nieuwe toetsen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Downloadopties</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Aantal pogingen: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Aantal nieuwe pogingen als een download mislukt.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Wachttijd tussen pogingen (seconden): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Aantal seconden wachten tussen pogingen.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Time-out (seconden): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Time-out in seconden instellen. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Aantal verbindingen: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Meerdere verbindingen kunnen uw download versnellen.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Blokgrootte (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>De grootte van de stukken waarin de HTTP-client een download leest. Laat dit ongewijzigd, tenzij u weet wat het verandert.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Wachttijd tussen downloads in wachtrij:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Notatie UU:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Geen certificaat gebruiken om de andere kant te verifiëren</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Deze optie voorkomt mislukte SSL/TLS-handshakes. Gebruik op eigen risico!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Submappen voor Muziek, Video&apos;s, ... in standaard downloadmap aanmaken</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Meldingsgeluiden inschakelen</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Soort melding: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Systeemmelding</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-melding</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stijl: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Taal: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Kleurenschema: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Pictogrammen: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Grootte werkbalkpictogrammen: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Lettertype: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Zelvaronix in systeemvak starten als de browser opent</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Hoofdvenster verbergen bij klikken op de sluitknop.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Deze functie werkt mogelijk niet op uw besturingssysteem.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Pictogram in systeemvak inschakelen</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Venster &apos;Download voltooid&apos; tonen na afloop van een download</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menubalk tonen</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Zijpaneel tonen</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Venster met downloadvoortgang tonen</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Zelvaronix bij opstarten uitvoeren</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Systeem wakker houden!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Deze optie voorkomt dat het systeem in de slaapstand gaat terwijl Zelvaronix downloadt. Dit is nodig als uw energiebeheer het systeem in de pauzestand zet.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Klembord controleren op gekopieerde links</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix controleert het klembord op gekopieerde links en biedt aan ze te downloaden.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Downloadverzoeken uit de browser worden direct uitgevoerd.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Een downloadverzoek van de browserextensie start direct, zonder het venster &apos;Downloadlink toevoegen&apos;.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Kolommen aanpassen</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Deze kolommen tonen:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Overdrachtssnelheid</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Eerste poging</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Laatste poging</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opties videozoeker</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Maximaal aantal op te vangen links:&lt;br/&gt;&lt;small&gt;(Als de browser meerdere videolinks tegelijk stuurt)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Maximaal aantal op te vangen links:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Naar controlesombestanden zoeken</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Voordat een download als voltooid geldt, wordt het bestand gecontroleerd met een controlesombestand dat de server ernaast bewaart (zoals file.iso.sha256 of SHA256SUMS), als dat er is.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Het tekstbestand is groter dan %1 MiB; er zijn geen links uit overgenomen.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Het tekstbestand bevat meer dan %1 links; er zijn geen links uit overgenomen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Downloadbeheer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Alle rijen selecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Aan wachtrij toevoegen: </translation>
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
        <translation>Proxy-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy-wachtwoord: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Gebruikersnaam en wachtwoord voor download</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Gebruikersnaam download: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Wachtwoord download: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Downloadopties</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status videobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Status videobestand: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status audiobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Status audiobestand: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status samenvoegen: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Status samenvoegen: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status samenvoegen: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videozoeker</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Medialijst ophalen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Kies een formaat</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videoformaat:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Audioformaat:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Media-informatie ophalen...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duur </translation>
    </message>
</context>
</TS>
