<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Zelvaronix Hakkında</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Sürüm </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram kanalı</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Geliştiriciler</translation>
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
        <translation>Özel teşekkürler:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>katkıda bulunan herkese</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Teşekkürler</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Teşekkürler:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp projesi</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg projesi</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl projesi</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt projesi</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Çevirmenler</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>Video bağlantısı: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Ses bağlantısı: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>İndirme Bağlantısı Ekle</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>İndirme bağlantısı: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Dosya adını değiştir: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Kategoriye ekle: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Vekil sunucu</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Sistem Vekil Sunucu Ayarlarını Algıla</translation>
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
        <translation>Vekil kullanıcı adı: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Vekil parolası: </translation>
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
        <translation>İndirme için kullanıcı adı ve parola</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>İndirme kullanıcı adı: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>İndirme parolası: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>İndirme Klasörü: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>İndirme Klasörünü Değiştir</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Bu yolu hatırla</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Başlangıç zamanı</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Bitiş zamanı</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Bağlantı sayısı:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Daha Fazla Seçenek</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Yönlendiren: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Üstbilgi: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Kullanıcı aracısı: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Çerezleri yükle: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Gelişmiş Seçenekler</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Sonra İndir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>user</source>
        <translation>kullanıcı</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>sunucu üstbilgisi</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>sunucu sağlama toplamı dosyası</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Sağlama toplamı: doğrulanmadı: bilinen sağlama toplamı yok</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Sağlama toplamı: %1 doğrulandı (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Sağlama toplamı: %1 eşleşmiyor (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Sağlama toplamı: %1 henüz doğrulanmadı (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Sağlama toplamı</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Bu bir sağlama toplamı değil. sha-256:HEX biçiminde (ya da sha-512, sha-1, md5) yazın veya yalnızca onaltılık basamakları girin.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Sağlama toplamı: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX ya da yalnızca onaltılık basamaklar</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Dosya adı&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Boyut&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;İndirme Tamamlandı!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>İndirme Tamamlandı!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Dosya adı&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Boyut&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bağlantı&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Kayıt yeri&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Kayıt yeri</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Dosyayı Aç  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>İndirme Klasörünü Aç</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   Tamam   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Bu iletiyi bir daha gösterme.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Sağlama toplamı</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix Günlüğü</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Başlatma ve bilgi</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hatalar ve uyarılar</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Günlük İletilerini Temizle</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Günlük İletilerini Yenile</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Sorun Bildir</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Seçileni Panoya Kopyala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Hız : En yüksek</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Lütfen şu kategoriyi durdurun: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Bu bağlantı daha önce eklenmiş! Yeniden eklemek istediğinizden emin misiniz?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>İşlem başarısız oldu.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>İndirme başlıyor</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>İndirme zamanlandı</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Lütfen şu kategoriyi sürdürün: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Video bulucu şu anda indirme yapıyor!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>lütfen bekleyin!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Lütfen bir dakika sonra yeniden deneyin!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Bağlantıları içeren metin dosyasını seçin</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>Medya çıkarma kitaplığı (yt-dlp) kurulu değil!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg kurulu değil!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Yeterli boş alan yok:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>bir hata oluştu</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>birleştirme hatası</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>İndirme Durduruldu</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Hata - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>İndirme Tamamlandı</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix sisteminizi kapatıyor</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>20 saniye içinde</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hata: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Yetersiz disk alanı!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>İndirme klasöründe yeterli disk alanı yok! Lütfen başka bir klasör seçin ya da biraz yer açın.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kuyruk</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Kuyruk adını girin:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>kuyruk</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>zaten var!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Bu işlem, bu kuyruktaki tüm indirme öğelerini&lt;br&gt;&quot;All Downloads&quot; listesinden kaldıracak!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Üzgünüz! Varsayılan kuyruk kaldırılamaz!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Seçenekleri gizle</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Seçenekleri göster</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Bazı öğeler başarıyla aktarılamadı!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Lütfen önce indirmeyi durdurun.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Devam etmek istiyor musunuz?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Bu işlem indirilen dosyaları sabit diskinizden&lt;br&gt;KALICI OLARAK silecek!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>İşlem başarısız oldu!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Lütfen önce şu kategoriyi durdurun: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>İşlem başarısız oldu! Lütfen önce şu kategoriyi durdurun: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Önce şu indirmeyi durdurun: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Lütfen önce şu indirmeyi durdurun: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Bir klasör seçin</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>İşlem başarısız oldu! Önce şu indirmenin tamamlanması gerekiyor: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Video dosyası durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> indirildi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ses dosyası durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Durum: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Birleştirme durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Önce tüm indirmeleri durdurun!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bağlantı&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;İndirilen&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Aktarım hızı&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tahmini kalan süre&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Parçalar&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bağlantılar&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Durum&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Kuyruk Durduruldu!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Kuyruk tamamlandı!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Taşıma</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>tamamlandı!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Aktarım Hızı</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tahmini Kalan Süre</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>İlk Deneme Tarihi</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Son Deneme Tarihi</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Seçenekleri Gizle</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç Zamanı</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş Zamanı</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Önce listenin
 sonundan indir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>İndirmeden sonra</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Sistemi Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Sistemi Uyanık Tut!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bu seçenek sistemin uyku kipine geçmesini engeller. Güç yöneticiniz sistemi kendiliğinden askıya alıyorsa gereklidir. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>İndirme listesi</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Şuraya gönder</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Birleştirmeyi Başlat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Video Dosyası Durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ses Dosyası Durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Durum: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Birleştirme durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Video Bağlantılarını Bul...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Youtube, Vimeo vb. sitelerden video ya da ses indirin.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Tüm Etkin İndirmeleri Durdur</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya Boyutu</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>İndirme Durumu</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Sistem Tepsisi Simgesini Göster</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Sistem tepsisi simgesini göster/gizle</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Menü Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Yan Paneli Göster</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Sistem Tepsisine Küçült</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Yeni İndirme Bağlantısı Ekle...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Yeni İndirme Bağlantısı Ekle</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Metin Dosyasından Bağlantı Aktar...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Bir metin dosyası oluşturup bağlantıları her satıra bir tane olacak şekilde yazın!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Panodan Bağlantı Aktar...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Panodan Bağlantı Aktar</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>İndirmeyi Sürdür</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>İndirmeyi Duraklat</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>İndirmeyi Durdur</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>İndirmeyi Durdur/İptal Et</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Dosyayı Aç...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>İndirme Klasörünü Aç</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Varsayılan İndirme Klasörünü Aç</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>İndirme Listesini Temizle</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>İndirme listesindeki tüm öğeleri temizle</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Seçili İndirmeleri Listeden Kaldır</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Seçili İndirilen Dosyaları Sil</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Seçili İndirilen Dosyaları Başka Klasöre Taşı...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Seçili İndirilen Dosyaları Başka Klasöre Taşı</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Yeni Kuyruk Oluştur...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Yeni indirme kuyruğu oluştur</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Kuyruğu Kaldır</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Bu kuyruğu kaldır</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Bu kuyruğu başlat</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Kuyruğu Başlat</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Bu kuyruğu durdur</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Kuyruğu Durdur</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Seçili Öğeleri Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Seçili öğeleri bir satır yukarı taşı</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Seçili Öğeleri Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Seçili öğeleri bir satır aşağı taşı</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Sorun Bildir</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Günlük Dosyasını Göster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>İ&amp;ndir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Kuyruk</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kuyruk</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Video Bulucu</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Video Bulucu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Ana Pencereyi Göster</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Seçili indirmeleri şuraya gönder</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Şuraya ekle</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Sistem kapatılamıyor</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo bulunamadı</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>İndirme Bilgileri</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Bağlantı: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Durum: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>İndirilen:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Aktarım hızı: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tahmini kalan süre:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Bağlantı sayısı: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>İndirmeden sonra</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Sistemi Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>İndirme Seçenekleri</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>Bildirim sesini çalmak için FFMPEG kurulu olmalıdır.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Bir klasör seçin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Bu kısayol zaten kullanılıyor! Başka bir kısayol seçin!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Zelvaronix&apos;i Yeniden Başlatın!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Lütfen Zelvaronix&apos;i yeniden başlatın!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Bazı değişiklikler Zelvaronix yeniden başlatıldıktan sonra etkili olur&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Sistem Tepsisine Küçült</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>İndirme Öğelerini Kaldır</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>İndirme Öğelerini Sil</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Seçili Öğeleri Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Seçili Öğeleri Aşağı Taşı</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Yeni İndirme Bağlantısı Ekle</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Yeni Video Bağlantısı Ekle</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Metin Dosyasından Bağlantı Aktar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Yeni tuşlara basın</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Ses düzeyi : </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>İndirme Seçenekleri</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Deneme sayısı: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>İndirme başarısız olursa kaç kez yeniden deneneceğini ayarlayın.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Denemeler arası bekleme (saniye): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Denemeler arasında kaç saniye bekleneceğini ayarlayın.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Zaman aşımı (saniye): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Zaman aşımını saniye olarak ayarlayın. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Bağlantı sayısı: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Birden çok bağlantı kullanmak indirmenizi hızlandırabilir.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Parça boyutu (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>HTTP istemcisinin bir indirmeyi okuduğu parçaların boyutu. Neyi değiştirdiğini bilmiyorsanız olduğu gibi bırakmanız en iyisidir.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Kuyruktaki indirmeler arası bekleme süresi:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Biçim SS:DD</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Eşleri doğrulamak için sertifika kullanma</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Bu seçenek SSL/TLS el sıkışma hatasını önler. Ancak riski size aittir!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>İndirme klasörü: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Varsayılan indirme klasöründe Müzik, Videolar vb. için alt klasörler oluştur</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Bildirim Seslerini Etkinleştir</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Bildirim türü: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Sistem bildirimi</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt bildirimi</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stil: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Dil: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Renk şeması: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Simgeler: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Araç çubuğu simge boyutu: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Yazı tipi: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Boyut: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Tarayıcı açılınca Zelvaronix&apos;i sistem tepsisinde başlat</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Kapat düğmesine tıklanınca ana pencereyi gizle.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Bu özellik işletim sisteminizde çalışmayabilir.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Sistem tepsisi simgesini etkinleştir</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>İndirme bitince &quot;İndirme tamamlandı&quot; penceresini göster</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menü çubuğunu göster</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Yan paneli göster</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>İndirme ilerleme penceresini göster</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Zelvaronix&apos;i oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Sistemi uyanık tut!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Bu seçenek, Zelvaronix indirme yaparken sistemin uykuya geçmesini engeller. Güç yöneticiniz sistemi askıya alıyorsa gereklidir.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Sistem panosunda kopyalanan bağlantıları denetle</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix panoda kopyalanmış bağlantı arar ve bunları indirmeyi önerir.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Tarayıcıdan gelen indirme istekleri hemen yürütülür.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Tarayıcı eklentisinden gelen indirme isteği, Bağlantı Ekle penceresi açılmadan hemen başlar.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Sütunları Özelleştir</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Şu sütunları göster:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya Adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Aktarım Hızı</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tahmini Kalan Süre</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>İlk Deneme Tarihi</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Son Deneme Tarihi</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Video Bulucu Seçenekleri</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Yakalanacak en fazla bağlantı sayısı:&lt;br/&gt;&lt;small&gt;(Tarayıcı aynı anda birden çok video bağlantısı gönderirse)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Yakalanacak en fazla bağlantı sayısı:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Sağlama toplamı dosyalarını ara</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Bir indirme tamamlandı sayılmadan önce dosyası, varsa sunucunun yanında tuttuğu sağlama toplamı dosyasıyla (file.iso.sha256 veya SHA256SUMS gibi) karşılaştırılır.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Metin dosyası %1 MiB boyutunu aşıyor; içinden hiç bağlantı alınmadı.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Metin dosyasında %1 bağlantıdan fazlası var; içinden hiç bağlantı alınmadı.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Tüm satırları seç</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Kuyruğa ekle: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Vekil sunucu</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Vekil kullanıcı adı: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Vekil parolası: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>İndirme için kullanıcı adı ve parola</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>İndirme kullanıcı adı: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>İndirme parolası: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>İndirme klasörü: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>İndirme Klasörünü Değiştir</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Bağlantı sayısı:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>İndirme Seçenekleri</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Video dosyası durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Video dosyası durumu: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Ses dosyası durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Ses dosyası durumu: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Birleştirme durumu: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Birleştirme durumu: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Birleştirme durumu: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Video yok</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Ses yok</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Video Bulucu</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Medya Listesini Getir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Bir biçim seçin</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Gelişmiş seçenekler</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Video biçimi:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Ses biçimi:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Medya bilgisi alınıyor...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Süre </translation>
    </message>
</context>
</TS>
