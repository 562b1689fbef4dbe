/*
 * Holds the fixed texts that letters are assembled from, and the helper that draws one entry from
 * a table. Entries are chosen by an index from a seeded generator, so the size and order of a
 * table are part of what a seed means: adding, removing or moving an entry changes the letters of
 * existing seeds. Tables with entries of several lines need a caller that splits them, while the
 * others are pushed as one line and must stay free of "\n". The entries are views of string
 * literals, so they remain valid for the whole run.
 */
#pragma once

#include "tests/smart/seeded_random.h"

#include <array>
#include <cstddef>
#include <string_view>

// The words, sentences and blocks generated letters are made of, all written
// for these tests. An entry with "\n" in it is several typed lines.
namespace lintara::smart::phrases {

// Each entry is pushed as one line and ends in a colon, comma or exclamation mark. The body may
// follow without a blank line, so a greeting can stand directly above a paragraph it must not be
// joined to.
inline constexpr std::array<std::string_view, 16> kGreetings = {
    "王經理您好：", "各位同仁大家好：", "陳老師您好，", "親愛的爸爸媽媽：", "小芳：",   "Hi Kevin,",
    "Dear all,",    "志明兄：",         "各位家長好：", "林小姐您好：",     "大家好，", "Hello 各位，",
    "張主任鈞鑒：", "阿姨好！",         "各位鄰居好：", "美玲：",
};

// Each entry carries its own closing punctuation, because a flowed paragraph sets them side by
// side with nothing between. The paragraph writer draws up to four different entries and redraws
// repeats, so fewer than four distinct sentences would keep it looping. Latin words, digits and
// addresses of numbers such as 0912-345-678 appear both with and without spaces around them, which
// exercises breaks at spaces as well as between Chinese characters.
inline constexpr std::array<std::string_view, 88> kSentences = {
    "下週三下午兩點在三樓會議室開季度檢討會，請各部門主管準時出席。",
    "會議資料我已經放在共用資料夾，檔名是「第三季業績報告」，請大家先看過。",
    "如果當天無法參加，請在星期二中午以前回信告訴我。",
    "這次的報價單已經依照您上次提的數量重新計算，總金額比原本少了百分之八。",
    "附件是本月的出貨明細及發票影本，麻煩您核對一下。",
    "新系統預計在十月一日正式上線，上線前兩週會安排教育訓練。",
    "教育訓練分成上午和下午兩個梯次，每個梯次大約三個小時。",
    "請各位同仁在九月二十日以前到內部網站登記想參加的梯次。",
    "由於颱風逼近，公司決定明天停止上班，已經排定的客戶拜訪請自行改期。",
    "倉庫那邊回報說第二批貨還卡在海關，最快也要下星期一才能放行。",
    "客戶希望我們在月底以前提出改善方案，並附上具體的時程表。",
    "我跟財務部確認過了，這筆費用可以從行銷預算裡面支出。",
    "請記得出差回來一週內把單據交給會計，逾期就沒辦法核銷了。",
    "下個月起，公司的咖啡機改成投幣使用，一杯十元，收入全部捐給附近的育幼院。",
    "停車場的重新劃線工程從本週五晚上開始，週末請不要把車停在地下二樓。",
    "年終尾牙訂在一月十八日星期五晚上，地點在市政府旁邊的餐廳。",
    "抽獎的獎品清單還在整理，有想法的同事可以直接跟福委會說。",
    "上次提到的合約草稿，法務已經看過，修改的地方都用紅字標出來了。",
    "對方的窗口換人了，新的聯絡人是陳小姐，她的分機是 215。",
    "我明天請假一天，有急事請打我的手機，或找小王代理。",
    "老師說期末報告要在一月十日以前交，格式請參考課程網站上的範本。",
    "分組名單已經公布了，我們這組有五個人，下週一中午在圖書館討論。",
    "這學期的校外教學改到科學博物館，家長同意書請在星期五前繳回。",
    "小明這次數學考得不錯，但是國語的作文還要多加練習。",
    "運動會當天早上七點半集合，請穿運動服並自備水壺。",
    "圖書館從下週起延長開放時間，週一到週五都開到晚上十點。",
    "請問實驗課的報告可以用手寫嗎，還是一定要打字？",
    "我把上課的筆記整理成一份講義，需要的同學可以跟我拿。",
    "畢業旅行的地點投票結果出來了，最多人選的是花東三天兩夜。",
    "媽，我們這個週末會回家吃飯，大概星期六中午到。",
    "爸的健康檢查報告出來了，醫生說膽固醇有點高，要少吃油炸的東西。",
    "阿嬤最近常常說膝蓋痛，我想帶她去看復健科。",
    "妹妹下個月要搬到台中工作，房子已經找好了，離公司走路十分鐘。",
    "家裡的冷氣這兩天怪怪的，我已經打電話叫師傅星期四來看。",
    "過年的車票我已經買好了，二十八號早上九點的高鐵。",
    "小狗昨天去打預防針，醫生說牠有點太胖，要控制飯量。",
    "院子裡的桂花開了，整條巷子都聞得到香味。",
    "社區管委會決定下個月起調整管理費，每坪增加五元。",
    "大樓的電梯將在本週四上午進行年度保養，期間請改走樓梯。",
    "這次去日本玩了五天，天氣很好，就是每天走太多路，腳很痠。",
    "我們在京都住的民宿很乾淨，老闆娘還會說一點中文。",
    "回程的飛機延誤了兩個小時，到家已經快半夜了。",
    "山上的步道因為前幾天的大雨有部分坍方，目前暫停開放。",
    "里長說中秋節晚上在活動中心有烤肉晚會，歡迎大家帶家人一起來。",
    "下個月的讀書會要讀的是一本關於城市散步的書，書名我再傳給大家。",
    "我們實驗室的伺服器已經全部換成新的機器，作業系統也統一改用 Debian 12 了。",
    "如果 VPN 連不上，請先把電腦重新開機，再試一次。",
    "這份報告的初稿我放在 Google Drive 上面，有問題請直接在文件裡留言。",
    "新的印表機不支援舊版的驅動程式，請到 IT 的網頁下載最新版。",
    "請不要把密碼寫在便利貼上，也不要用同一組密碼登入所有系統。",
    "明天早上八點到十點會更新 email 伺服器，這段時間可能收不到信。",
    "我用 Excel 把這三年的數據整理成圖表，看起來第二季的成長最明顯。",
    "網站的 SSL 憑證下週到期，記得要提前更新，不然客戶會看到警告。",
    "手機版的 App 目前只支援 Android，iOS 版預計明年三月推出。",
    "麻煩幫我確認一下PDF檔是不是能正常開啟，我這邊看起來有亂碼。",
    "老闆剛剛說：「這個案子一定要在年底前結案，不然明年的預算會被砍。」",
    "客戶在電話裡一直問：「你們到底什麼時候可以交貨？」",
    "老師最後說：「大家這次的作業都寫得很好，下次上課前把訂正交給小老師即可。」",
    "他笑著說：「沒關係，慢慢來，反正也不急。」",
    "這次活動需要準備的東西有：名牌、簽到表、延長線和兩箱礦泉水。",
    "場地我們已經借好了；至於講者的交通，就麻煩你幫忙安排。",
    "最近天氣變化很大，早晚溫差將近十度，大家要注意保暖……",
    "我想了很久，還是決定接下這份工作——雖然要搬家，但機會難得。",
    "謝謝您上次的幫忙，讓我們的活動能夠順利完成，大家都非常感激。",
    "造成您的不便，我們深感抱歉，也會盡快改善。",
    "若有任何疑問，歡迎隨時與我聯絡。",
    "我們下週三再約個時間電話討論，看哪個時段比較方便。",
    "這件事情不急，等你忙完手邊的工作再處理就好。",
    "上週寄出的樣品，客戶說顏色比預期的深一點，但整體品質還不錯。",
    "下午的簡報延到四點，因為投影機還在維修。",
    "新進同仁的座位安排在靠窗那一排，電腦和電話都已經準備好了。",
    "本週五是小林在公司的最後一天，中午大家一起吃個飯幫他送行。",
    "月底要盤點，請各單位把借出去的器材在二十五號前歸還。",
    "如果您方便的話，可以把修改後的版本直接寄給我，我再轉給設計師。",
    "這次的問卷一共回收了三百二十份，有效問卷是兩百九十八份。",
    "我看了一下行事曆，下週只有星期四下午有空。",
    "機票和飯店都訂好了，行程表在附件裡，請再幫我確認一次。",
    "社團的成果發表會在禮堂舉行，歡迎家人朋友一起來看。",
    "志工的排班表做好了，每個人每個月大約輪兩次。",
    "會議時間改成 3 月 15 日下午 2:30，地點不變。",
    "總共需要 120 份講義，每份 24 頁，請印雙面。",
    "報名費是 NT$500，請在 4/30 前匯款到社團的帳戶。",
    "我的新手機號碼是 0912-345-678，舊的號碼下個月就會停用。",
    "這批貨的包裝有幾箱破損，我已經拍照存證，也通知物流公司來處理。",
    "報告第三頁的表格數字好像對不起來，可能是公式參照錯了欄位。",
    "週末如果天氣好，我們去河濱公園騎腳踏車，順便野餐。",
    "聽說那家新開的麵店很好吃，下次我們一起去試試看吧！",
};

// Paragraphs take two to four neighbouring entries from a random start, wrapping round at the end,
// so the table needs at least four entries to avoid a repeat. The writer puts the space between
// sentences; entries have none at their ends.
inline constexpr std::array<std::string_view, 12> kEnglishSentences = {
    "Thanks for sending the revised schedule so quickly.",
    "I have gone through it with the team and we are happy with most of the changes.",
    "The only open point is the delivery date for the second batch.",
    "Could you check with the factory whether the end of March is still realistic?",
    "We will also need the updated price list before our meeting next Tuesday.",
    "Please let me know if anything is unclear.",
    "The workshop starts at nine, and lunch will be served in the lobby.",
    "Parking is free for visitors, but please register your plate number at the front desk.",
    "I am out of the office until Monday with limited access to email.",
    "For urgent matters, please contact my colleague Amy Lin.",
    "The slides from yesterday's talk are attached, together with the recording link.",
    "Sorry for the late reply, I was travelling all of last week.",
};

// Lines typed without a full stop, each on its own.
inline constexpr std::array<std::string_view, 4> kOpenLines = {
    "樓下的便利商店改裝完成，多了座位區，中午可以在那裡吃飯",
    "颱風過後菜價漲了不少，高麗菜一顆要一百多塊",
    "另外下週會寄新的價目表",
    "檔案有點大，我分成兩封信寄",
};

// Some entries end in punctuation and some, such as "OK" or "先這樣", do not, so a missing full stop
// does not mean that the line goes on. Up to three are drawn independently, and the same one may
// come twice.
inline constexpr std::array<std::string_view, 18> kShortLines = {
    "好的，收到。", "謝謝！",           "先這樣",   "有問題再找我", "辛苦了！",     "OK",
    "沒問題。",     "了解，我來處理。", "明天見。", "麻煩了",       "我晚點再回你", "對",
    "請參考附件。", "大家加油！",       "再聯絡",   "Thanks!",      "收到，謝謝",   "週五前給我就好",
};

// Some wishes fill one line and others hold a "\n", as in "敬祝\n健康快樂", where a two-character line
// is complete as typed. Callers therefore append these as lines rather than push the entry whole.
inline constexpr std::array<std::string_view, 14> kClosings = {
    "謝謝！",          "謝謝大家。",     "敬祝 順心",      "祝 平安", "順頌 商祺", "先這樣，有問題再跟我說。",
    "Best regards,",   "Thanks,",        "麻煩了，謝謝。", "以上，",  "祝 好",     "敬祝\n健康快樂",
    "耑此 敬頌\n時祺", "謝謝您的協助！",
};

// One to three lines each, mostly without punctuation at the line ends. The letter writer ends
// every letter with one of them, whether or not a "-- " line stands above it.
inline constexpr std::array<std::string_view, 12> kSignatures = {
    "林雅婷",
    "陳志明\n業務部 分機 312",
    "王小明",
    "張美玲\n行政組\n電話：(02) 2345-6789",
    "Kevin Wu",
    "小李",
    "黃淑芬 敬上",
    "Amy Lin\nProject Manager\namy.lin@example.com.tw",
    "吳建宏\n手機：0912-345-678",
    "媽媽",
    "阿明",
    "周佩君\n教務處 註冊組",
};

// Four short lines each. Line ends vary between commas, full stops and nothing at all, so a comma
// at the end of a line does not prove that the text continues below.
inline constexpr std::array<std::string_view, 4> kPoems = {
    "晚風過小橋，\n燈影落清潮。\n故人何處去，\n月色滿山腰。",
    "細雨輕敲舊窗紗，\n一壺新茶試春芽。\n誰家燕子歸來早，\n銜得泥香到我家。",
    "我在車站等你\n等一班晚到的火車\n月台上的燈一盞一盞亮起\n像是誰在數著歸期",
    "山路彎彎雲自閒，\n溪聲一路送人還。\n回頭不見來時徑，\n只見斜陽掛遠山。",
};

// Entries have no closing punctuation, because the list writer adds a full stop or semicolon to
// some of them. It takes at most five neighbours from a random start, so no item repeats within a
// list.
inline constexpr std::array<std::string_view, 14> kListItems = {
    "確認場地和音響設備",
    "準備簽到表和名牌，名牌請用十八號字",
    "聯絡講者，確認交通和住宿的安排，並把行程表寄給他",
    "活動結束後把場地恢復原狀，垃圾分類後帶走",
    "整理照片並上傳到社團的雲端相簿",
    "出差回來一週內繳交單據，逾期恕不受理",
    "住宿由公司統一安排，房間號碼會在出發前一天用簡訊通知各位同仁",
    "請自備環保餐具",
    "報名截止日是五月三十一日，名額有限，額滿為止",
    "攜帶身分證件正本，現場核對後歸還",
    "午餐由主辦單位提供，素食者請在報名表上註明",
    "交通費依實際支出核銷，請保留車票或收據",
    "會後問卷請在三天內填寫完畢",
    "請在星期四以前把出差申請單交給部門助理，並附上預估的交通費用",
};

// Columns are lined up with runs of spaces, counting a Chinese character as two columns: "白米"
// takes 4 and ten spaces follow, so its quantity starts at column 14, right under the heading.
// Editing a cell means adjusting the spaces after it. The first entry is split over two literals
// in the source, which the language joins into one string.
inline constexpr std::array<std::string_view, 3> kTables = {
    "品名          數量    單價\n白米          10      450\n醬油          24       85\n沙拉油         6      "
    "210",
    "時間          內容\n09:00         報到\n09:30         開幕致詞\n10:00         專題演講",
    "姓名      組別    電話\n陳小華    A       2211\n林大同    B       2314",
};

// Addresses in the middle of a sentence, at its end and alone on the line. Their slashes and
// hyphens are places where a wrapper may break although there is no space.
inline constexpr std::array<std::string_view, 5> kAddressLines = {
    "報名表請到 https://forms.example.com.tw/autumn-camp 填寫，截止日是十月底。",
    "會議記錄在這裡：https://wiki.example.org/team/meeting-notes/2024-09-12",
    "下載：https://www.example.com.tw/download/2024/catalog/product-list-final.pdf",
    "詳細說明請看 https://www.example.org/help/faq 的第三節。",
    "https://photos.example.net/album/2024-spring-trip/shared-with-family",
};

// Up to three neighbours make one inline answer, each on its own line. One entry has no closing
// punctuation, so an answer can end without a full stop.
inline constexpr std::array<std::string_view, 12> kAnswers = {
    "這部分我同意，就照這樣做。",
    "我再確認一下，明天回覆你。",
    "這個我不太清楚，可能要問一下小陳。",
    "OK，沒問題。",
    "日期可以，但是時間能不能改到下午？",
    "我記得上次已經處理過了，再查查看。",
    "好，我來負責聯絡。",
    "這裡的數字我算出來不一樣，麻煩再核對一次。",
    "收到，我會轉告其他人。",
    "可以，費用的部分我再跟主管報告。",
    "這點我們下次開會再討論吧",
    "贊成！",
};

// This table and the two after it run in parallel: the quote header writer draws one index from
// the size of this one and uses it in all three. Entry i must be the same person in each, and the
// other two must not be shorter.
inline constexpr std::array<std::string_view, 8> kNames = {
    "王小明", "林雅婷", "陳志明", "張美玲", "黃淑芬", "吳建宏", "周佩君", "李大華",
};
// The Latin spelling of the name at the same index above, used in the English header styles.
inline constexpr std::array<std::string_view, 8> kLatinNames = {
    "Wang Hsiao-ming", "Lin Ya-ting",   "Chen Chih-ming", "Chang Mei-ling",
    "Huang Shu-fen",   "Wu Chien-hung", "Chou Pei-chun",  "Lee Ta-hua",
};
// The part before the "@"; the header writer adds the domain. Same order as the two name tables.
inline constexpr std::array<std::string_view, 8> kMailboxes = {
    "hsiaoming", "yating.lin", "chihming", "meiling", "shufen.huang", "chienhung.wu", "peichun", "tahua.lee",
};

// The tables below make the everyday letters of the newer families.

inline constexpr std::array<std::string_view, 14> kEverydayGreetings = {
    "王老師您好：", "Hi Tom,",   "陳經理您好：", "Dear Ms. Lin,", "各位好，",   "Hello everyone,", "小華：",
    "李教授您好：", "Hi 各位，", "老闆好，",     "Dear Kevin,",   "大家午安：", "黃小姐，您好",    "Hi all,",
};

// The same wish occurs on one line and on two, as "敬祝 安康" and "敬祝\n安康", and "Best regards" with
// and without its comma. Neither the punctuation nor the number of lines is fixed for a closing.
inline constexpr std::array<std::string_view, 14> kEverydayClosings = {
    "敬祝 安康",      "敬祝\n安康",  "Best regards", "Best regards,",
    "學生 小明 敬上", "祝 週末愉快", "謝謝！",       "Thanks,",
    "Cheers,",        "順頌\n時祺",  "Regards,",     "有任何問題再跟我說，謝謝。",
    "晚輩 雅婷 敬上", "祝 好",
};

// What stands under a "-- " line.
inline constexpr std::array<std::string_view, 8> kSignatureBlocks = {
    "王小明\n行政組 分機 215",
    "Tom Chen\nSales Manager | Example Trading Co.\n+886-2-2345-6789",
    "林雅婷 Lin Ya-ting\nhttps://www.example.com.tw/",
    "陳志明\n業務部\nchihming@example.com.tw",
    "張美玲 Mei-ling Chang\n國立範例大學 資訊工程學系",
    "Kevin Wu",
    "周佩君\n教務處 註冊組 (02) 2345-6789 #301",
    "李大華\nSent from my phone",
};

// A line that announces the link alone on the line under it.
inline constexpr std::array<std::string_view, 10> kLinkLabels = {
    "The form is here:", "報名表在這裡：", "會議記錄：",     "Link:",          "下載連結：",
    "投影片放在這裡：",  "Slides:",        "詳細資訊請見：", "請從這裡登記：", "Recording:",
};

inline constexpr std::array<std::string_view, 9> kLinks = {
    "https://forms.example.com.tw/autumn-camp-2024/registration?lang=zh-TW",
    "https://drive.example.com/file/d/1aB2cD3eF4gH5iJ6kL7mN8/view?usp=sharing",
    "https://wiki.example.org/team/meeting-notes/2024-09-12",
    "https://www.example.com.tw/download/2024/catalog/product-list-final.pdf",
    "https://meet.example.com/abc-defg-hij",
    "https://example.org/help/faq#section-3",
    "http://intranet.example.local/hr/leave-request-form.aspx?dept=sales&year=2024",
    "www.example.com.tw/events/2024/spring-concert",
    "https://calendar.example.com/event?id=7f3a9c21-5b6d-4e8f-a0b1-c2d3e4f5a6b7",
};

// Lines a reply answers one by one, under each.
inline constexpr std::array<std::string_view, 16> kQuestions = {
    "請問報告要用什麼字型？",
    "另外，報告要交紙本嗎？",
    "請問這次的會議要不要準備投影片？",
    "停車場可以停機車嗎？",
    "會議改到幾點",
    "需要自備午餐嗎？",
    "Can you make it on Friday?",
    "Is the meeting room booked?",
    "請問截止日是哪一天？",
    "預算的上限是多少",
    "要不要先跟客戶確認一下",
    "發票抬頭要寫公司還是個人？",
    "Do we need to bring our laptops?",
    "誰負責訂便當？",
    "還有，上次說的樣品寄出了嗎？我這邊一直沒收到，客戶也在問了。",
    "請問下週的教育訓練是在三樓的大會議室，還是在新大樓那邊的訓練教室？",
};

// Answers typed right under the line they answer.
inline constexpr std::array<std::string_view, 18> kShortAnswers = {
    "我們用標楷體",
    "要，交兩份。",
    "可以",
    "好",
    "三點",
    "不用",
    "Yes, Friday works.",
    "已經訂好了",
    "沒問題",
    "我問一下再回你",
    "OK",
    "十二號",
    "上限五萬",
    "寫公司",
    "我來訂",
    "Yes",
    "要帶",
    "對，我剛確認過了，寄出的單號是 123456789。",
};

// Whole replies of a line or two.
inline constexpr std::array<std::string_view, 10> kShortReplies = {
    "好的，收到。",       "收到，謝謝！", "Thanks!",
    "OK，沒問題",         "我明天回覆你", "+1",
    "Sounds good to me.", "同意",         "了解，謝謝提醒。\n我晚點打給你",
    "辛苦了，週五見。",
};

// One entry, drawn with a single draw whatever the table holds.
template <typename T, std::size_t N> T pick(SeededRandom &random, const std::array<T, N> &items)
{
    // The index runs from 0 to N - 1, 0 to 87 for the 88 sentences, so an empty table has no entry
    // to give. The entry is returned by value; for these tables that copies a view, and the
    // characters stay in the literal.
    return items[static_cast<std::size_t>(random.below(static_cast<int>(N)))];
}

} // namespace lintara::smart::phrases
