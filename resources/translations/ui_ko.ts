<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Zelvaronix 정보</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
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
        <translation>개발자</translation>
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
        <translation>특별히 감사드립니다:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>our contributors</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>감사의 말:</translation>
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
        <translation>번역자</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>비디오 링크: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>오디오 링크: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>다운로드 링크 추가</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>다운로드 링크: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>파일 이름 변경: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>추가할 분류: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>시스템 프록시 설정 감지</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>프록시 사용자 이름: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>프록시 비밀번호: </translation>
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
        <translation>다운로드 사용자 이름과 비밀번호</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>다운로드 사용자 이름: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>다운로드 비밀번호: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>다운로드 폴더: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>다운로드 폴더 변경</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>이 경로 기억</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>연결 수:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>리퍼러: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>헤더: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>사용자 에이전트: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>쿠키 불러오기: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>고급 옵션</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>나중에 다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>user</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>서버 헤더</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>서버 체크섬 파일</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>체크섬: 확인 안 됨: 알려진 체크섬 없음</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>체크섬: %1 확인됨 (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>체크섬: %1 불일치 (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>체크섬: %1 아직 확인 안 됨 (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>체크섬</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>체크섬이 아닙니다. sha-256:HEX 형식(또는 sha-512, sha-1, md5)으로 쓰거나 16진수 숫자만 입력하십시오.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>체크섬: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX 또는 16진수 숫자만</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;크기&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;다운로드 완료!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>다운로드 완료!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;크기&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;링크&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;저장 위치&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  파일 열기  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>다운로드 폴더 열기</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   확인   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>이 메시지를 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>체크섬</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Zelvaronix 로그</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>초기화 및 정보</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>오류 및 경고</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>로그 메시지 지우기</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>로그 메시지 새로 고침</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>문제 보고</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>선택 항목을 클립보드에 복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>속도: 최대</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>다음 분류를 중지하십시오: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;이미 추가된 링크입니다! 다시 추가하시겠습니까?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>다운로드 예약됨</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>다음 분류를 재개하십시오: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>비디오 찾기가 다운로드 중입니다!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>잠시 기다려 주십시오!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>1분 후에 다시 시도하십시오!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>링크가 들어 있는 텍스트 파일 선택</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>미디어 추출 라이브러리(yt-dlp)가 설치되어 있지 않습니다!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg가 설치되어 있지 않습니다!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>여유 공간이 부족한 위치:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>먹싱 오류</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>다운로드 중지됨</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>오류 - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix가 시스템을 종료합니다</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>20초 후에 시스템이 꺼집니다</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>오류: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>디스크 공간이 부족합니다!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>다운로드 폴더에 디스크 공간이 부족합니다! 다른 폴더를 선택하거나 공간을 확보하십시오.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>대기열 이름 입력:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>이(가) 이미 있습니다!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;이 작업은 이 대기열의 모든 다운로드 항목을&lt;br&gt;&quot;모든 다운로드&quot; 목록에서 제거합니다!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;죄송합니다! 기본 대기열은 제거할 수 없습니다!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>옵션 숨기기</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>옵션 표시</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>일부 항목을 옮기지 못했습니다!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>먼저 진행 중인 다운로드를 중지하십시오.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;계속하시겠습니까?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;이 작업은 다운로드한 파일을 하드 디스크에서&lt;br&gt;영구적으로 삭제합니다!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>작업에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>먼저 다음 분류를 중지하십시오: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>작업에 실패했습니다! 먼저 다음 분류를 중지하십시오: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>먼저 다음 다운로드를 중지하십시오: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>먼저 다음 다운로드를 중지하십시오: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>작업에 실패했습니다! 먼저 다음 다운로드가 완료되어야 합니다: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;비디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> 다운로드됨</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;오디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;먹싱 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>먼저 모든 다운로드를 중지하십시오!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;링크&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;받은 크기&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;전송 속도&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;남은 예상 시간&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;조각&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;연결&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;상태&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>대기열 중지됨!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>대기열 완료!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>이동이</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>완료되었습니다!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>받은 크기</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>첫 시도 날짜</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>마지막 시도 날짜</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>옵션 숨기기</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>목록 아래쪽부터
 먼저 다운로드</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>다운로드 후</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>시스템 절전 방지!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 옵션은 시스템이 절전 모드로 들어가지 않게 합니다. 전원 관리자가 시스템을 자동으로 절전 모드로 전환하는 경우에 필요합니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>다운로드 목록</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>합치기 시작</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;비디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;오디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;합치기 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>비디오 링크 찾기...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Youtube, Vimeo 등에서 비디오나 오디오 다운로드</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>진행 중인 다운로드 모두 중지</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>다운로드 상태</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>시스템 트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>시스템 트레이 아이콘 표시/숨기기</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>메뉴 표시줄 표시</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>사이드 패널 표시</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>새 다운로드 링크 추가...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>새 다운로드 링크 추가</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>텍스트 파일에서 링크 가져오기...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>텍스트 파일을 만들고 링크를 한 줄에 하나씩 넣으십시오!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>클립보드에서 링크 가져오기...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>클립보드에서 링크 가져오기</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>다운로드 재개</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>다운로드 일시 중지</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>다운로드 중지</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>다운로드 중지/취소</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행 상황</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>다운로드 폴더 열기</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>기본 다운로드 폴더 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>다운로드 목록 지우기</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>다운로드 목록의 모든 항목 지우기</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>선택한 다운로드를 목록에서 제거</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>선택한 다운로드 파일 삭제</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>선택한 다운로드 파일을 다른 폴더로 이동...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>선택한 다운로드 파일을 다른 폴더로 이동</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>새 대기열 만들기...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>새 다운로드 대기열 만들기</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>대기열 제거</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>이 대기열 제거</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>이 대기열 시작</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>대기열 시작</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>이 대기열 중지</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>대기열 중지</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>선택 항목 위로 이동</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>선택한 항목을 한 줄 위로 이동</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>선택 항목 아래로 이동</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>선택한 항목을 한 줄 아래로 이동</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>문제 보고</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>문제 보고</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>로그 파일 보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>다운로드(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>대기열(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>비디오 찾기(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>비디오 찾기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>주 창 표시</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>선택한 다운로드 보내기</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>추가 대상</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>시스템을 종료할 수 없습니다</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo를 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>다운로드 정보</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>링크: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>받은 크기:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>전송 속도: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>남은 예상 시간:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>연결 수: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>다운로드 후</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>다운로드 옵션</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>알림 소리를 재생하려면 FFMPEG가 설치되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;이미 사용 중인 단축키입니다! 다른 단축키를 사용하십시오!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Zelvaronix를 다시 시작하십시오!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Zelvaronix를 다시 시작하십시오!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;일부 변경 사항은 Zelvaronix를 다시 시작한 후에 적용됩니다&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>다운로드 항목 제거</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>다운로드 항목 삭제</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>선택 항목 위로 이동</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>선택 항목 아래로 이동</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>새 다운로드 링크 추가</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>새 비디오 링크 추가</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>텍스트 파일에서 링크 가져오기</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>새 키를 누르십시오</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>음량: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>다운로드 옵션</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>시도 횟수: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>다운로드에 실패했을 때 다시 시도할 횟수를 설정합니다.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>재시도 간 대기 시간(초): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>재시도 사이에 기다릴 시간(초)을 설정합니다.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>시간 제한(초): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>시간 제한을 초 단위로 설정합니다. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>연결 수: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>여러 연결을 사용하면 다운로드 속도를 높일 수 있습니다.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>청크 크기(KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>HTTP 클라이언트가 다운로드를 읽는 조각의 크기입니다. 무엇이 바뀌는지 알지 못한다면 그대로 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>대기열의 다운로드 간 대기 시간:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>형식 HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>상대방 확인에 인증서 사용 안 함</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>이 옵션은 SSL/TLS 핸드셰이크 실패를 피합니다. 단, 사용에 따른 위험은 본인이 감수해야 합니다!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>다운로드 폴더: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>기본 다운로드 폴더에 음악, 비디오 등의 하위 폴더 만들기</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>알림 소리 사용</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>알림 종류: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>시스템 알림</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt 알림</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>스타일: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>언어: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>색 구성표: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>아이콘: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>도구 모음 아이콘 크기: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>글꼴: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>크기: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>브라우저가 열리면 Zelvaronix를 시스템 트레이에서 시작</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>닫기 단추를 누르면 주 창을 숨깁니다.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>이 기능은 사용 중인 운영 체제에서 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>시스템 트레이 아이콘 사용</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>다운로드가 끝나면 다운로드 완료 대화 상자 표시</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>메뉴 표시줄 표시</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>사이드 패널 표시</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>다운로드 진행 창 표시</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>시작할 때 Zelvaronix 실행</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>시스템 절전 방지!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>이 옵션은 Zelvaronix가 다운로드하는 동안 시스템이 절전 모드로 들어가지 않게 합니다. 전원 관리자가 시스템을 절전 모드로 전환하는 경우에 필요합니다.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>클립보드에 복사된 링크 확인</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix가 클립보드에 복사된 링크를 확인하고 다운로드를 제안합니다.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>브라우저의 다운로드 요청을 즉시 실행합니다.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>브라우저 확장의 다운로드 요청이 링크 추가 창 없이 바로 시작됩니다.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>열 사용자 지정</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>표시할 열:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>받은 크기</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>첫 시도 날짜</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>마지막 시도 날짜</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>비디오 찾기 옵션</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>가져올 최대 링크 수:&lt;br/&gt;&lt;small&gt;(브라우저가 한 번에 여러 비디오 링크를 보낼 때)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>가져올 최대 링크 수:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>체크섬 파일 찾기</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>다운로드를 완료로 처리하기 전에, 서버가 파일 옆에 두는 체크섬 파일(예: file.iso.sha256 또는 SHA256SUMS)이 있으면 그 파일과 대조하여 확인합니다.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>텍스트 파일이 %1 MiB보다 커서 링크를 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>텍스트 파일의 링크가 %1개를 넘어서 링크를 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix 다운로드 관리자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>모든 행 선택</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>추가할 대기열: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>프록시 사용자 이름: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>프록시 비밀번호: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>다운로드 사용자 이름과 비밀번호</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>다운로드 사용자 이름: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>다운로드 비밀번호: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>다운로드 폴더: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>다운로드 폴더 변경</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>연결 수:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>다운로드 옵션</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;비디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>비디오 파일 상태: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;오디오 파일 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>오디오 파일 상태: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;합치기 상태: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>합치기 상태: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;먹싱 상태: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>비디오 없음</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>최고 품질</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>비디오 찾기</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>미디어 목록 가져오기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>형식 선택</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>고급 옵션</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>비디오 형식:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>오디오 형식:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>미디어 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>재생 시간 </translation>
    </message>
</context>
</TS>
