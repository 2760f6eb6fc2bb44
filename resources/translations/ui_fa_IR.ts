<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>درباره‌ی Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>نسخه </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>صفحه‌ی خانگی</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>کانال Telegram</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>توسعه‌دهندگان</translation>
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
        <translation>سپاس ویژه از:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مشارکت‌کنندگان ما</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>قدردانی</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>قدردانی:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>پروژه‌ی yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>پروژه‌ی FFmpeg</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>پروژه‌ی curl</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>پروژه‌ی Qt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>مترجمان</translation>
    </message>
    <message>
        <source>License</source>
        <translation>پروانه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>پیوند ویدیو: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>پیوند صدا: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>افزودن پیوند بارگیری</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>پیوند بارگیری: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>تغییر نام پرونده: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>افزودن به دسته: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پیشکار</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>تشخیص تنظیمات پیشکار سامانه</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>نام کاربری پیشکار: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>گذرواژه‌ی پیشکار: </translation>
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
        <translation>نام کاربری و گذرواژه‌ی بارگیری</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>نام کاربری بارگیری: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>گذرواژه‌ی بارگیری: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>پوشه‌ی بارگیری: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغییر پوشه‌ی بارگیری</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>این مسیر را به خاطر بسپار</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>زمان پایان</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>تعداد اتصال‌ها:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>ارجاع‌دهنده: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>سرایند: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>عامل کاربر: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>بار کردن کوکی‌ها: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>گزینه‌های پیشرفته</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>بارگیری بعداً</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>user</source>
        <translation>کاربر</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>سرایند کارساز</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>پرونده‌ی چک‌سام کارساز</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>چک‌سام: وارسی نشد: هیچ چک‌سامی شناخته نیست</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>چک‌سام: %1 تأیید شد (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>چک‌سام: %1 مطابقت ندارد (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>چک‌سام: %1 هنوز وارسی نشده (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>چک‌سام</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>این یک چک‌سام نیست. آن را به شکل sha-256:HEX (یا sha-512، sha-1، md5) بنویسید، یا تنها رقم‌های هگزادسیمال را وارد کنید.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>چک‌سام: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX، یا تنها رقم‌های هگزادسیمال</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;نام پرونده&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اندازه&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;بارگیری کامل شد!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>بارگیری کامل شد!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;نام پرونده&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>نام پرونده</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اندازه&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;پیوند&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;ذخیره به نام&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>ذخیره به نام</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  باز کردن پرونده  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>باز کردن پوشه‌ی بارگیری</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   تأیید   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>این پیام دوباره نشان داده نشود.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>چک‌سام</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>گزارش Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>راه‌اندازی و اطلاعات</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>بارگیری‌ها</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>خطاها و هشدارها</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>پاک کردن پیام‌های گزارش</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>تازه‌سازی پیام‌های گزارش</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>گزارش مشکل</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>رونوشت موارد برگزیده در بریده‌دان</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>سرعت: بیشینه</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>لطفاً دسته‌ی زیر را متوقف کنید: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این پیوند پیش‌تر افزوده شده است! آیا مطمئنید که می‌خواهید دوباره آن را بیفزایید؟&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>عملیات موفق نبود.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>بارگیری آغاز شد</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>بارگیری زمان‌بندی شد</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>لطفاً دسته‌ی زیر را از سر بگیرید: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>یابنده‌ی ویدیو در حال بارگیری است!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>شکیبا باشید!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>لطفاً یک دقیقه دیگر دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>پرونده‌ی متنی حاوی پیوندها را برگزینید</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>کتابخانه‌ی استخراج رسانه (yt-dlp) نصب نشده است!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg نصب نشده است!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطا!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>فضای آزاد کافی نیست در:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>خطایی رخ داد</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>خطای ادغام</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>بارگیری متوقف شد</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>خطا - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>بارگیری کامل شد</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix در حال خاموش کردن</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>سامانه‌ی شما تا ۲۰ ثانیه‌ی دیگر</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطا: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>فضای دیسک کافی نیست!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>فضای کافی در پوشه‌ی بارگیری نیست! لطفاً پوشه‌ی دیگری برگزینید یا مقداری فضا آزاد کنید.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>نام صف را وارد کنید:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>از پیش وجود دارد!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این عملیات همه‌ی موارد بارگیری این صف را&lt;br&gt;از فهرست «همه‌ی بارگیری‌ها» حذف می‌کند!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;متأسفیم! نمی‌توانید صف پیش‌فرض را حذف کنید!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>پنهان کردن گزینه‌ها</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>نمایش گزینه‌ها</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>برخی موارد با موفقیت منتقل نشدند!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>لطفاً نخست بارگیری در جریان را متوقف کنید.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;آیا می‌خواهید ادامه دهید؟&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>این پیام دوباره نشان داده نشود</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این عملیات پرونده‌های بارگیری‌شده را از دیسک سخت شما&lt;br&gt;برای همیشه پاک می‌کند!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>عملیات موفق نبود!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>لطفاً نخست دسته‌ی زیر را متوقف کنید: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>عملیات موفق نبود! لطفاً نخست دسته‌ی زیر را متوقف کنید: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>نخست بارگیری زیر را متوقف کنید: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>لطفاً نخست بارگیری زیر را متوقف کنید: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>یافت نشد</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>یک پوشه برگزینید</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>عملیات موفق نبود! نخست باید بارگیری زیر کامل شود: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی ویدیو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> بارگیری شد</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی صدا: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>نخست همه‌ی بارگیری‌ها را متوقف کنید!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;پیوند&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;بارگیری‌شده&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;سرعت انتقال&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;زمان باقی‌مانده‌ی تخمینی&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;قطعه‌ها&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اتصال‌ها&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;وضعیت&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>صف متوقف شد!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>صف کامل شد!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>جابه‌جایی</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>پایان یافت!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>دسته</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>نام پرونده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>بارگیری‌شده</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>سرعت انتقال</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>تاریخ نخستین تلاش</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>تاریخ آخرین تلاش</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>سطرها</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>پنهان کردن گزینه‌ها</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>زمان پایان</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>نخست بارگیری از
پایین فهرست</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>پس از بارگیری</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>سامانه بیدار بماند!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;این گزینه از رفتن سامانه به حالت خواب جلوگیری می‌کند. اگر مدیر نیرو سامانه را خودکار معلق می‌کند، این گزینه لازم است. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>فهرست بارگیری‌ها</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>فرستادن به</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>آغاز ادغام</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی ویدیو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی صدا: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>یافتن پیوندهای ویدیو...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>بارگیری ویدیو یا صدا از Youtube، Vimeo و مانند آن‌ها.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>توقف همه‌ی بارگیری‌های فعال</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>اندازه‌ی پرونده</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>وضعیت بارگیری</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>نمایش نماد سینی سامانه</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>نمایش/پنهان کردن نماد سینی سامانه</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>نمایش نوار فهرست</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>نمایش تابلوی کناری</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>کمینه کردن در سینی سامانه</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>افزودن پیوند بارگیری تازه...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>افزودن پیوند بارگیری تازه</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>درون‌ریزی پیوندها از پرونده‌ی متنی...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>یک پرونده‌ی متنی بسازید و پیوندها را سطر به سطر در آن بگذارید!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>درون‌ریزی پیوندها از بریده‌دان...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>درون‌ریزی پیوندها از بریده‌دان</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>ازسرگیری بارگیری</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>مکث بارگیری</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>توقف بارگیری</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>توقف/لغو بارگیری</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>باز کردن پرونده...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>باز کردن پوشه‌ی بارگیری</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>باز کردن پوشه‌ی پیش‌فرض بارگیری</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>پاک کردن فهرست بارگیری‌ها</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>پاک کردن همه‌ی موارد فهرست بارگیری‌ها</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>حذف بارگیری‌های برگزیده از فهرست</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>پاک کردن پرونده‌های بارگیری برگزیده</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>انتقال پرونده‌های برگزیده به پوشه‌ای دیگر...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>انتقال پرونده‌های برگزیده به پوشه‌ای دیگر</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>ساخت صف تازه...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>ساخت صف بارگیری تازه</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>حذف صف</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>حذف این صف</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>آغاز این صف</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>آغاز صف</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>توقف این صف</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>توقف صف</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>بالا بردن موارد برگزیده</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>بالا بردن موارد برگزیده به اندازه‌ی یک سطر</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>پایین بردن موارد برگزیده</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>پایین بردن موارد برگزیده به اندازه‌ی یک سطر</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>گزارش یک مشکل</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>گزارش یک مشکل</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>نمایش پرونده‌ی گزارش</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>پرونده(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ویرایش(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>نما(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>بارگیری(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>بارگیری</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>صف(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>یابنده‌ی ویدیو(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>یابنده‌ی ویدیو</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>مرتب‌سازی بر پایه‌ی</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>فهرست</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>نمایش پنجره‌ی اصلی</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>فرستادن بارگیری‌های برگزیده به</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>افزودن به</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>کمینه کردن در سینی سامانه</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>خاموش کردن ممکن نیست</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo یافت نشد</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>اطلاعات بارگیری</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>پیوند: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>وضعیت: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>بارگیری‌شده:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>سرعت انتقال: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>زمان باقی‌مانده:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>تعداد اتصال‌ها: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>پس از بارگیری</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>گزینه‌های بارگیری</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ازسرگیری</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>برای پخش صدای آگاه‌سازی باید FFMPEG نصب باشد.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>یک پوشه برگزینید</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این میان‌بر پیش‌تر به کار رفته است! میان‌بر دیگری به کار ببرید!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Zelvaronix را دوباره راه‌اندازی کنید!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;لطفاً Zelvaronix را دوباره راه‌اندازی کنید!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;برخی تغییرها پس از راه‌اندازی دوباره‌ی Zelvaronix اعمال می‌شوند&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>کمینه کردن در سینی سامانه</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>حذف موارد بارگیری</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>پاک کردن موارد بارگیری</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>بالا بردن موارد برگزیده</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>پایین بردن موارد برگزیده</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>افزودن پیوند بارگیری تازه</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>افزودن پیوند ویدیوی تازه</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>درون‌ریزی پیوندها از پرونده‌ی متنی</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>کلیدهای تازه را بفشارید</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>کلیدها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>بلندی صدا: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>گزینه‌های بارگیری</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>تعداد تلاش‌ها: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>شمار تلاش‌های دوباره را در صورت شکست بارگیری تعیین کنید.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>فاصله‌ی انتظار میان تلاش‌ها (ثانیه): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>ثانیه‌های انتظار میان تلاش‌ها را تعیین کنید.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>مهلت (ثانیه): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>مهلت را به ثانیه تعیین کنید. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>تعداد اتصال‌ها: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>به کار بردن چند اتصال می‌تواند بارگیری را سریع‌تر کند.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>اندازه‌ی تکه (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>اندازه‌ی تکه‌هایی که کارخواه HTTP بارگیری را با آن‌ها می‌خواند. بهتر است دست‌نخورده بماند، مگر بدانید چه چیزی را تغییر می‌دهد.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>فاصله‌ی انتظار میان هر بارگیری در صف:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>قالب HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>از گواهی برای وارسی همتاها استفاده نشود</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>این گزینه از شکست دست‌دهی SSL/TLS جلوگیری می‌کند. ولی مسئولیت استفاده از آن با خودتان است!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ذخیره به نام</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>پوشه‌ی بارگیری: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>ساخت زیرپوشه برای موسیقی، ویدیو و... در پوشه‌ی پیش‌فرض بارگیری</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>آگاه‌سازی‌ها</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>فعال کردن صدای آگاه‌سازی‌ها</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>نوع آگاه‌سازی: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>آگاه‌سازی سامانه</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>آگاه‌سازی QT</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>سبک: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>زبان: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>طرح رنگ: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>نمادها: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>اندازه‌ی نمادهای نوار ابزار: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>قلم: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>اندازه: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>با باز شدن مرورگر، Zelvaronix در سینی سامانه آغاز شود</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>پنهان کردن پنجره‌ی اصلی با کلیک دکمه‌ی بستن.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>ممکن است این ویژگی در سیستم‌عامل شما کار نکند.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>فعال کردن نماد سینی سامانه</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>نمایش پنجره‌ی پایان بارگیری هنگام کامل شدن آن</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>نمایش نوار فهرست</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>نمایش تابلوی کناری</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>نمایش پنجره‌ی پیشرفت بارگیری</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>اجرای Zelvaronix هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>سامانه بیدار بماند!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>این گزینه نمی‌گذارد سامانه هنگام بارگیری Zelvaronix به خواب برود. اگر مدیر نیرو سامانه را معلق می‌کند، لازم است.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>وارسی بریده‌دان سامانه برای پیوندهای رونوشت‌شده</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix بریده‌دان را برای پیوندهای رونوشت‌شده وارسی می‌کند و بارگیری آن‌ها را پیشنهاد می‌دهد.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>درخواست‌های بارگیری از مرورگر بی‌درنگ اجرا می‌شوند.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>درخواست بارگیری از افزونه‌ی مرورگر بی‌درنگ و بدون پنجره‌ی افزودن پیوند آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>سفارشی‌سازی ستون‌ها</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>نمایش این ستون‌ها:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>نام پرونده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>بارگیری‌شده</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>سرعت انتقال</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>تاریخ نخستین تلاش</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>تاریخ آخرین تلاش</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>دسته</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>گزینه‌های یابنده‌ی ویدیو</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>بیشینه‌ی شمار پیوندهای دریافتی:&lt;br/&gt;&lt;small&gt;(اگر مرورگر چند پیوند ویدیو را با هم بفرستد)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>بیشینه‌ی شمار پیوندهای دریافتی:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>میان‌برها</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>کنش</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>میان‌بر</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>جست‌وجوی پرونده‌های چک‌سام</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>پیش از آن‌که بارگیری کامل شمرده شود، پرونده‌ی آن با پرونده‌ی چک‌سامی که کارساز کنارش نگه می‌دارد (مانند file.iso.sha256 یا SHA256SUMS)، اگر باشد، سنجیده می‌شود.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>پرونده‌ی متنی بزرگ‌تر از %1 MiB است؛ هیچ پیوندی از آن برداشته نشد.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>پرونده‌ی متنی بیش از %1 پیوند دارد؛ هیچ پیوندی از آن برداشته نشد.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدیر بارگیری Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>پیوندها</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>گزینش همه‌ی سطرها</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>گزینش همه</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>لغو گزینش همه</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>افزودن به صف: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پیشکار</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>نام کاربری پیشکار: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>گذرواژه‌ی پیشکار: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>نام کاربری و گذرواژه‌ی بارگیری</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>نام کاربری بارگیری: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>گذرواژه‌ی بارگیری: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>پوشه‌ی بارگیری: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغییر پوشه‌ی بارگیری</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>تعداد اتصال‌ها:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>گزینه‌های بارگیری</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی ویدیو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>وضعیت پرونده‌ی ویدیو: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت پرونده‌ی صدا: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>وضعیت پرونده‌ی صدا: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>وضعیت ادغام: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>بدون ویدیو</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>بدون صدا</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>بهترین کیفیت</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>یابنده‌ی ویدیو</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>دریافت فهرست رسانه‌ها</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>یک قالب برگزینید</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>گزینه‌های پیشرفته</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>قالب ویدیو:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>قالب صدا:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>در حال دریافت اطلاعات رسانه...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>مدت </translation>
    </message>
</context>
</TS>
