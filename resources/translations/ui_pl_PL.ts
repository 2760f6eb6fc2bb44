<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>O programie Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram channel</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programiści</translation>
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
        <translation>Specjalne podziękowania dla:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>our contributors</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Podziękowania:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp project</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg project</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl project</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt project</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tłumacze</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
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
        <translation>Odnośnik do wideo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Odnośnik do dźwięku: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Dodaj odnośnik do pobrania</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Odnośnik do pobrania: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Zmień nazwę pliku: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Dodaj do kategorii: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odnośnik</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Pośrednik</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Wykryj systemowe ustawienia pośrednika</translation>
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
        <translation>Użytkownik pośrednika: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Hasło pośrednika: </translation>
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
        <translation>Nazwa użytkownika i hasło do pobierania</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Nazwa użytkownika: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Hasło: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Katalog pobierania: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Zmień katalog pobierania</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Zapamiętaj tę ścieżkę</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Strona odsyłająca: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Nagłówek: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Identyfikator klienta: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Wczytaj ciasteczka: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Pobierz później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>użytkownik</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>nagłówek serwera</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>plik sum kontrolnych serwera</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Suma kontrolna: niesprawdzona: brak znanej sumy kontrolnej</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Suma kontrolna: %1 zweryfikowana (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Suma kontrolna: %1 niezgodna (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Suma kontrolna: %1 jeszcze niesprawdzona (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>To nie jest suma kontrolna. Wpisz ją jako sha-256:HEX (lub sha-512, sha-1, md5) albo podaj same cyfry szesnastkowe.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Suma kontrolna: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX albo same cyfry szesnastkowe</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nazwa pliku&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Rozmiar&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pobieranie ukończone!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Pobieranie ukończone!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nazwa pliku&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Rozmiar&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Odnośnik&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odnośnik</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Zapisz jako&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Otwórz plik  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Otwórz katalog pobierania</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Nie pokazuj ponownie tego komunikatu.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Dziennik Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Inicjalizacja i informacje</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Wyczyść komunikaty dziennika</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Odśwież komunikaty dziennika</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Skopiuj zaznaczone do schowka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Prędkość: maksymalna</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ten odnośnik został już dodany! Czy na pewno dodać go ponownie?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>Operacja nie powiodła się.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Rozpoczęto pobieranie</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Zaplanowano pobieranie</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Wznów następującą kategorię: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Wyszukiwarka wideo właśnie pobiera!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>prosimy o cierpliwość!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Spróbuj ponownie za minutę!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Wybierz plik tekstowy zawierający odnośniki</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>Biblioteka do wyodrębniania multimediów (yt-dlp) nie jest zainstalowana!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg nie jest zainstalowany!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Za mało wolnego miejsca w:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>wystąpił błąd</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>błąd multipleksowania</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Zatrzymano pobieranie</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Błąd - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Pobieranie ukończone</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix wyłączy</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>system za 20 sekund</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Za mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>W katalogu pobierania brakuje miejsca na dysku! Wybierz inny katalog lub zwolnij trochę miejsca.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Podaj nazwę kolejki:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>kolejka</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>już istnieje!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ta operacja usunie wszystkie pozycje tej kolejki&lt;br&gt;z listy &quot;Wszystkie pobierania&quot;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niestety! Nie można usunąć domyślnej kolejki!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Pokaż opcje</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Niektórych pozycji nie udało się przenieść!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Najpierw zatrzymaj trwające pobieranie.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Czy chcesz kontynuować?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ta operacja usunie pobrane pliki z dysku&lt;br&gt;NA ZAWSZE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>Operacja nie powiodła się!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Najpierw zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>Operacja nie powiodła się! Najpierw zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Najpierw zatrzymaj następujące pobieranie: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Najpierw zatrzymaj następujące pobieranie: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>Operacja nie powiodła się! Najpierw musi się zakończyć następujące pobieranie: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku wideo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> pobrano</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku dźwiękowego: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan multipleksowania: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Najpierw zatrzymaj wszystkie pobierania!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Odnośnik&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Pobrano&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Prędkość transferu&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Szacowany pozostały czas&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragmenty&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Połączenia&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Stan&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Kolejka zatrzymana!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Kolejka ukończona!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Przenoszenie</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>zakończone!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Prędkość transferu</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odnośnik</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Data pierwszej próby</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Data ostatniej próby</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Najpierw pobieraj
 od dołu listy</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Po pobraniu</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Nie usypiaj systemu!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ta opcja zapobiega przejściu systemu w stan uśpienia. Jest potrzebna, jeśli zarządzanie energią automatycznie usypia system. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista pobierania</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Wyślij do</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Rozpocznij łączenie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku wideo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku dźwiękowego: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan łączenia: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Znajdź odnośniki do wideo...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Pobierz wideo lub dźwięk z Youtube, Vimeo itp.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Zatrzymaj wszystkie aktywne pobierania</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Stan pobierania</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Pokaż ikonę w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Pokaż/ukryj ikonę w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Pokaż pasek menu</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Dodaj nowy odnośnik do pobrania...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Dodaj nowy odnośnik do pobrania</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Importuj odnośniki z pliku tekstowego...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Utwórz plik tekstowy i wpisz w nim odnośniki, każdy w osobnym wierszu!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Importuj odnośniki ze schowka...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Importuj odnośniki ze schowka</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Wstrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Zatrzymaj/anuluj pobieranie</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Otwórz plik...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Otwórz katalog pobierania</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Otwórz domyślny katalog pobierania</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Wyczyść listę pobierania</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Usuń wszystkie pozycje z listy pobierania</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Usuń zaznaczone pobierania z listy</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Usuń zaznaczone pobrane pliki</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Przenieś zaznaczone pobrane pliki do innego katalogu...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Przenieś zaznaczone pobrane pliki do innego katalogu</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Utwórz nową kolejkę...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Utwórz nową kolejkę pobierania</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Usuń kolejkę</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Usuń tę kolejkę</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Uruchom tę kolejkę</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Uruchom kolejkę</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Zatrzymaj tę kolejkę</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Zatrzymaj kolejkę</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Przesuń zaznaczone w górę</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Przesuń zaznaczone pozycje o jeden wiersz w górę</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Przesuń zaznaczone w dół</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Przesuń zaznaczone pozycje o jeden wiersz w dół</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>P&amp;obieranie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Kolejka</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Wyszukiwarka w&amp;ideo</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Wyszukiwarka wideo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Wyślij zaznaczone pobierania do</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Dodaj do</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Nie można wyłączyć komputera</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>nie znaleziono sudo</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informacje o pobieraniu</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Odnośnik: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Prędkość transferu: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Szacowany pozostały czas:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Liczba połączeń: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Po pobraniu</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>Do odtwarzania dźwięku powiadomień wymagany jest FFMPEG.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ten skrót jest już używany! Wybierz inny!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Uruchom ponownie Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Uruchom ponownie Zelvaronix!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Niektóre zmiany zaczną działać po ponownym uruchomieniu Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Usuń pozycje pobierania</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Usuń pobrane pliki</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Przesuń zaznaczone w górę</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Przesuń zaznaczone w dół</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Dodaj nowy odnośnik do pobrania</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Dodaj nowy odnośnik do wideo</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Importuj odnośniki z pliku tekstowego</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Naciśnij nowe klawisze</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Głośność: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Liczba prób: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Ustaw liczbę ponownych prób, gdy pobieranie się nie powiedzie.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Odstęp między próbami (sekundy): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Ustaw liczbę sekund oczekiwania między próbami.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Limit czasu (sekundy): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Ustaw limit czasu w sekundach. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Liczba połączeń: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Użycie wielu połączeń może przyspieszyć pobieranie.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Rozmiar fragmentu (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>Rozmiar porcji, w jakich klient HTTP odczytuje pobierane dane. Najlepiej pozostawić bez zmian, chyba że wiesz, na co to wpływa.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Odstęp między pobieraniami w kolejce:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Format GG:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Nie weryfikuj certyfikatów serwerów</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Ta opcja zapobiega błędom uzgadniania SSL/TLS. Używasz jej na własne ryzyko!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Katalog pobierania: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Twórz podkatalogi Muzyka, Wideo, ... w domyślnym katalogu pobierania</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Włącz dźwięki powiadomień</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Rodzaj powiadomień: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Powiadomienia systemowe</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Powiadomienia Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Styl: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Język: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Schemat kolorów: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ikony: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Rozmiar ikon paska narzędzi: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Czcionka: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Po otwarciu przeglądarki uruchom Zelvaronix w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ukryj okno główne po kliknięciu przycisku zamknięcia.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Ta funkcja może nie działać w Twoim systemie operacyjnym.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Włącz ikonę w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Pokaż okno ukończenia po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Pokaż pasek menu</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Pokaż okno postępu pobierania</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Uruchamiaj Zelvaronix przy starcie systemu</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Nie usypiaj systemu!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Ta opcja nie pozwala systemowi przejść w stan uśpienia, gdy Zelvaronix pobiera pliki. Jest potrzebna, gdy zarządzanie energią usypia system.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Sprawdzaj schowek systemowy pod kątem skopiowanych odnośników</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix sprawdza, czy w schowku są skopiowane odnośniki, i proponuje ich pobranie.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Żądania pobrania z przeglądarki będą wykonywane natychmiast.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Żądanie pobrania z rozszerzenia przeglądarki rusza od razu, bez okna dodawania odnośnika.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Dostosowanie kolumn</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Pokazuj te kolumny:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Prędkość transferu</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Data pierwszej próby</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Data ostatniej próby</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opcje wyszukiwarki wideo</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Maksymalna liczba przechwytywanych odnośników:&lt;br/&gt;&lt;small&gt;(Gdy przeglądarka wysyła naraz wiele odnośników do wideo)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Maksymalna liczba przechwytywanych odnośników:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Szukaj plików sum kontrolnych</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Zanim pobieranie zostanie uznane za ukończone, jego plik jest sprawdzany z plikiem sum kontrolnych, który serwer przechowuje obok niego (np. file.iso.sha256 lub SHA256SUMS), jeśli taki istnieje.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Plik tekstowy jest większy niż %1 MiB; nie pobrano z niego żadnych odnośników.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Plik tekstowy zawiera ponad %1 odnośników; nie pobrano z niego żadnych odnośników.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Menedżer pobierania Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odnośniki</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Zaznacz wszystkie wiersze</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Dodaj do kolejki: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Pośrednik</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Użytkownik pośrednika: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Hasło pośrednika: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Nazwa użytkownika i hasło do pobierania</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Nazwa użytkownika: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Hasło: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Katalog pobierania: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Zmień katalog pobierania</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opcje pobierania</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku wideo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Stan pliku wideo: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku dźwiękowego: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Stan pliku dźwiękowego: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan łączenia: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Stan łączenia: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan multipleksowania: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Bez wideo</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Wyszukiwarka wideo</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Pobierz listę multimediów</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Wybierz format</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Format wideo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Format dźwięku:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Pobieranie informacji o multimediach...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Czas trwania </translation>
    </message>
</context>
</TS>
