<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>حول Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>الإصدار </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>قناة Telegram</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>المطورون</translation>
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
        <translation>شكر خاص إلى:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مساهمينا</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>شكر وتقدير</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>شكر وتقدير:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مشروع yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مشروع FFmpeg</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مشروع curl</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>مشروع Qt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>المترجمون</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الرخصة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>رابط الفيديو: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>رابط الصوت: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>إضافة رابط تنزيل</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>رابط التنزيل: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>تغيير اسم الملف: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>إضافة إلى الفئة: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>اكتشاف إعدادات وسيط النظام</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>اسم مستخدم الوسيط: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>كلمة سر الوسيط: </translation>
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
        <translation>اسم المستخدم وكلمة السر للتنزيل</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>اسم مستخدم التنزيل: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>كلمة سر التنزيل: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغيير مجلد التنزيل</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>تذكّر هذا المسار</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>خيارات أكثر</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>المُحيل: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>الترويسة: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>وكيل المستخدم: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>تحميل الكعكات: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>التنزيل لاحقًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>user</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>ترويسة الخادم</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>ملف المجموع الاختباري على الخادم</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>المجموع الاختباري: لم يُتحقَّق منه: لا يوجد مجموع اختباري معروف</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>المجموع الاختباري: تم التحقق من %1 (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>المجموع الاختباري: %1 غير مطابق (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>المجموع الاختباري: لم يُتحقَّق من %1 بعد (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>المجموع الاختباري</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>هذا ليس مجموعًا اختباريًا. اكتبه بالصيغة sha-256:HEX (أو sha-512 أو sha-1 أو md5)، أو أدخل الأرقام الست عشرية وحدها.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>المجموع الاختباري: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX، أو الأرقام الست عشرية وحدها</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحجم&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;اكتمل التنزيل!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>اكتمل التنزيل!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحجم&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الرابط&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحفظ باسم&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>الحفظ باسم</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  فتح الملف  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>فتح مجلد التنزيل</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   حسنًا   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>لا تعرض هذه الرسالة مجددًا.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>المجموع الاختباري</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>سجل Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>التهيئة والمعلومات</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>الأخطاء والتحذيرات</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>مسح رسائل السجل</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>تحديث رسائل السجل</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>نسخ المحدد إلى الحافظة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>السرعة: القصوى</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>يرجى إيقاف الفئة التالية: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;أُضيف هذا الرابط من قبل! هل تريد إضافته مجددًا؟&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>لم تنجح العملية.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>بدأ التنزيل</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>التنزيل مُجدوَل</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>يرجى استئناف الفئة التالية: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>مستكشف الفيديو يُجري تنزيلًا الآن!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>يرجى الانتظار!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>يرجى إعادة المحاولة بعد دقيقة!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>اختر الملف النصي الذي يحوي الروابط</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>مكتبة استخراج الوسائط (yt-dlp) غير مثبتة!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg غير مثبت!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>لا توجد مساحة حرة كافية في:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>خطأ في الدمج</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>توقف التنزيل</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>خطأ - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>سيُطفئ Zelvaronix</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>نظامك خلال 20 ثانية</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>مساحة القرص غير كافية!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>لا توجد مساحة كافية على القرص في مجلد التنزيل! يرجى اختيار مجلد آخر أو إفراغ بعض المساحة.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>الطابور</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>أدخل اسم الطابور:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>طابور</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>موجود بالفعل!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;ستزيل هذه العملية كل عناصر التنزيل في هذا الطابور&lt;br&gt;من قائمة &quot;كل التنزيلات&quot;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;عذرًا! لا يمكنك إزالة الطابور الافتراضي!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>إخفاء الخيارات</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>إظهار الخيارات</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>لم يُنقل بعض العناصر بنجاح!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>يرجى إيقاف التنزيل الجاري أولًا.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;هل تريد المتابعة؟&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>لا تعرض هذه الرسالة مجددًا</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;ستحذف هذه العملية الملفات المُنزّلة من قرصك الصلب&lt;br&gt;نهائيًا!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>لم تنجح العملية!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>يرجى إيقاف الفئة التالية أولًا: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>لم تنجح العملية! يرجى إيقاف الفئة التالية أولًا: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>أوقف التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>يرجى إيقاف التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>لم تنجح العملية! يجب أن يكتمل التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الفيديو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> مُنزّل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الصوت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;الحالة: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>أوقف كل التنزيلات أولًا!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الرابط&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;المُنزَّل&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;معدل النقل&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الوقت المتبقي المقدّر&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الأجزاء&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الاتصالات&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحالة&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>توقف الطابور!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>اكتمل الطابور!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>النقل</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>انتهى!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>معدل النقل</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>الوقت المتبقي المقدّر</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>تاريخ أول محاولة</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>تاريخ آخر محاولة</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>إخفاء الخيارات</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>تنزيل أسفل القائمة
أولًا</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>بعد التنزيل</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>إطفاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>إبقاء النظام مستيقظًا!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمنع هذا الخيار النظام من الدخول في وضع السكون. وهو ضروري إذا كان مدير الطاقة يعلّق النظام تلقائيًا. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>إرسال إلى</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>بدء الدمج</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الفيديو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الصوت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;الحالة: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>البحث عن روابط الفيديو...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>تنزيل الفيديو أو الصوت من Youtube وVimeo وغيرها.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>إيقاف كل التنزيلات النشطة</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>حالة التنزيل</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>إظهار أيقونة صينية النظام</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>إظهار/إخفاء أيقونة صينية النظام</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>إظهار شريط القوائم</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>إظهار اللوحة الجانبية</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>التصغير إلى صينية النظام</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>إضافة رابط تنزيل جديد...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>إضافة رابط تنزيل جديد</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>استيراد الروابط من ملف نصي...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>أنشئ ملفًا نصيًا وضع فيه الروابط، رابطًا في كل سطر!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>استيراد الروابط من الحافظة...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>استيراد الروابط من الحافظة</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>استئناف التنزيل</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>إيقاف التنزيل مؤقتًا</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>إيقاف التنزيل</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>إيقاف/إلغاء التنزيل</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>فتح الملف...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>فتح مجلد التنزيل</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>فتح مجلد التنزيل الافتراضي</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>مسح قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>مسح كل العناصر في قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>إزالة التنزيلات المحددة من القائمة</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>حذف ملفات التنزيل المحددة</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>نقل ملفات التنزيل المحددة إلى مجلد آخر...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>نقل ملفات التنزيل المحددة إلى مجلد آخر</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>إنشاء طابور جديد...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>إنشاء طابور تنزيل جديد</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>إزالة الطابور</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>إزالة هذا الطابور</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>بدء هذا الطابور</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>بدء الطابور</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>إيقاف هذا الطابور</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>إيقاف الطابور</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>نقل العناصر المحددة للأعلى</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>نقل العناصر المحددة حاليًا صفًا واحدًا للأعلى</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>نقل العناصر المحددة للأسفل</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>نقل العناصر المحددة حاليًا صفًا واحدًا للأسفل</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>عرض ملف السجل</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>تنزيل(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>الطابور(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>الطابور</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>مستكشف الفيديو(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>مستكشف الفيديو</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>الفرز حسب</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>إرسال التنزيلات المحددة إلى</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>إضافة إلى</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>التصغير إلى صينية النظام</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>تعذّر الإطفاء</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>لم يُعثر على sudo</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>معلومات التنزيل</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>الرابط: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>الحالة: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>المُنزَّل:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>معدل النقل: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>الوقت المتبقي المقدّر:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>عدد الاتصالات: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>بعد التنزيل</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>إطفاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>يجب تثبيت FFMPEG لتشغيل صوت الإشعار.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;هذا الاختصار مستخدم من قبل! استخدم اختصارًا آخر!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>أعد تشغيل Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;يرجى إعادة تشغيل Zelvaronix!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;تسري بعض التغييرات بعد إعادة تشغيل Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>التصغير إلى صينية النظام</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>إزالة عناصر التنزيل</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>حذف عناصر التنزيل</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>نقل العناصر المحددة للأعلى</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>نقل العناصر المحددة للأسفل</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>إضافة رابط تنزيل جديد</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>إضافة رابط فيديو جديد</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>استيراد الروابط من ملف نصي</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>اضغط المفاتيح الجديدة</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>مستوى الصوت: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>عدد المحاولات: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>عيّن عدد مرات إعادة المحاولة إذا فشل التنزيل.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>مدة الانتظار بين المحاولات (بالثواني): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>عيّن عدد ثواني الانتظار بين المحاولات.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>مهلة الانتظار (بالثواني): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>عيّن المهلة بالثواني. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>عدد الاتصالات: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>قد يساعد استخدام عدة اتصالات في تسريع التنزيل.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>حجم الكتلة (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>حجم الأجزاء التي يقرأ بها عميل HTTP التنزيل. يُفضَّل تركه كما هو ما لم تكن تعرف ما يغيّره.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>مدة الانتظار بين كل تنزيل في الطابور:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>الصيغة HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>لا تستخدم الشهادات للتحقق من النظراء</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>يتفادى هذا الخيار فشل مصافحة SSL/TLS، لكن استخدمه على مسؤوليتك!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>الحفظ باسم</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>إنشاء مجلدات فرعية للموسيقى والفيديو و... في مجلد التنزيل الافتراضي</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>تفعيل أصوات الإشعارات</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>نوع الإشعار: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>إشعار النظام</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>إشعار QT</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>النمط: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>اللغة: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>نظام الألوان: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>الأيقونات: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>حجم أيقونات شريط الأدوات: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>الخط: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>الحجم: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>عند فتح المتصفح، شغّل Zelvaronix في صينية النظام</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>إخفاء النافذة الرئيسية عند نقر زر الإغلاق.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>قد لا تعمل هذه الميزة في نظام تشغيلك.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>تفعيل أيقونة صينية النظام</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>إظهار نافذة اكتمال التنزيل عند انتهائه</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>إظهار شريط القوائم</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>إظهار اللوحة الجانبية</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>إظهار نافذة تقدم التنزيل</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>تشغيل Zelvaronix عند بدء النظام</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>إبقاء النظام مستيقظًا!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>يمنع هذا الخيار النظام من الدخول في وضع السكون أثناء تنزيل Zelvaronix. وهو لازم إذا كان مدير الطاقة يعلّق النظام.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>فحص حافظة النظام بحثًا عن روابط منسوخة</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>يفحص Zelvaronix الحافظة بحثًا عن روابط منسوخة ويعرض تنزيلها.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>ستُنفَّذ طلبات التنزيل من المتصفح فورًا.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>يبدأ طلب التنزيل من امتداد المتصفح فورًا، دون نافذة إضافة الرابط.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>تخصيص الأعمدة</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>إظهار هذه الأعمدة:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>معدل النقل</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>الوقت المتبقي المقدّر</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>تاريخ أول محاولة</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>تاريخ آخر محاولة</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>خيارات مستكشف الفيديو</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>أقصى عدد من الروابط لالتقاطها:&lt;br/&gt;&lt;small&gt;(إذا أرسل المتصفح عدة روابط فيديو في وقت واحد)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>أقصى عدد من الروابط لالتقاطها:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>القيم الافتراضية</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>البحث عن ملفات المجموع الاختباري</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>قبل اعتبار التنزيل مكتملًا، يُطابَق ملفه مع ملف مجموع اختباري يحتفظ به الخادم بجانبه (مثل file.iso.sha256 أو SHA256SUMS)، إن وُجد.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>الملف النصي أكبر من %1 MiB؛ لم يُؤخذ منه أي رابط.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>يحوي الملف النصي أكثر من %1 رابط؛ لم يُؤخذ منه أي رابط.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>مدير التنزيلات Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>تحديد كل الصفوف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>إضافة إلى الطابور: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>اسم مستخدم الوسيط: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>كلمة سر الوسيط: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>اسم المستخدم وكلمة السر للتنزيل</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>اسم مستخدم التنزيل: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>كلمة سر التنزيل: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغيير مجلد التنزيل</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الفيديو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>حالة ملف الفيديو: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الصوت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>حالة ملف الصوت: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>حالة الدمج: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>بلا فيديو</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>مستكشف الفيديو</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>جلب قائمة الوسائط</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>اختر صيغة</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>صيغة الفيديو:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>صيغة الصوت:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>جارٍ جلب معلومات الوسائط...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>المدة </translation>
    </message>
</context>
</TS>
