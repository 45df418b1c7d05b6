// One function for each request. It reads the rest of its request and writes the reply, or throws.
#pragma once

#include "formats/queue_files.h"
#include "spool/server/client_state.h"
#include "spool/server/request.h"

namespace ov::print_server {

using Handler = void(ClientState& client, Request& request);

// watch_requests.cpp
Handler do_test, do_heartbeat, do_setup_watch, set_queue_flag;

// add_requests.cpp
Handler do_add_req, do_transfer_req;

// queue_requests.cpp
Handler do_remove_job, do_kill_current_job, do_move_job;

// saved_job_requests.cpp
Handler unremove_jobs, do_save_edited_job, do_remove_saved_jobs;
/// What the network sends into a job changes it as an edit does: it then reaches only what a network job may.
void note_change_over_network(const ClientState& client, const QueueFolder& queue, int job);

// scheduler_requests.cpp
Handler do_sched_cmd, do_cut_job, do_save_cut_job;

// listing_requests.cpp
Handler get_sub_dirs, procquereq, get_progress, send_log_req;

// job_file_requests.cpp
Handler sendjobreq, do_get_data_file, do_save_preview, do_get_preview, do_save_text_file;

// profile_requests.cpp
Handler do_check_for_profile, do_add_profile;

// tmp_file_requests.cpp
Handler do_put_file, do_get_file;

} // namespace ov::print_server
